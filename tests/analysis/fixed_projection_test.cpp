#include "analysis/fixed_projection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>

#include "analysis/data_folder.h"
#include "analysis/random_cases.h"
#include "analysis/remedy_data.h"

namespace lisdor {
namespace {

using Fill = std::function<void(std::mt19937&, PassageTable&)>;

// Projections built to test the fixed point: random ones like the test data, the supplied
// one when it is built, and ones whose sums fall exactly on or very near a half.
struct Table {
  const char* name;
  Fill fill;
};

void RandomTable(std::mt19937& random, PassageTable& t, int lowest, int spread, int range) {
  for (int j = 1; j <= kFeatureCount; ++j) {
    t.SetDivisor(j, static_cast<int16_t>(lowest + static_cast<int>(random() % spread)));
    for (int k = 1; k <= kDimensions; ++k) {
      t.SetCoefficient(j, k,
                       static_cast<int8_t>(static_cast<int>(random() % (2 * range + 1)) - range));
    }
  }
}

const Table kTables[] = {
    {"test data",
     [](std::mt19937&, PassageTable& t) {
       const std::string bytes = test::PassageFileBytes();
       std::copy(bytes.begin(), bytes.end(), t.bytes.begin());
     }},
    {"wide coefficients",
     [](std::mt19937& r, PassageTable& t) { RandomTable(r, t, 9000, 20000, 128); }},
    {"halves",
     [](std::mt19937& r, PassageTable& t) {
       // Divisors 2000, 4000 and 8000: every sum is a multiple of 1/8, often a half.
       RandomTable(r, t, 1, 1, 3);
       for (int j = 1; j <= kFeatureCount; ++j)
         t.SetDivisor(j, static_cast<int16_t>(2000 << (j % 3)));
     }},
    {"near halves",
     [](std::mt19937& r, PassageTable& t) {
       RandomTable(r, t, 1, 1, 3);
       for (int j = 1; j <= kFeatureCount; ++j)
         t.SetDivisor(j, static_cast<int16_t>(j % 2 ? 1999 : 2001));
     }},
    {"large divisors",  // units of 2^-31: rounded in 64 bits by every kernel
     [](std::mt19937& r, PassageTable& t) { RandomTable(r, t, 20000, 12000, 128); }},
    {"negative divisors",
     [](std::mt19937& r, PassageTable& t) {
       RandomTable(r, t, 3000, 9000, 60);
       for (int j = 1; j <= kFeatureCount; j += 3)
         t.SetDivisor(j, static_cast<int16_t>(-t.Divisor(j)));
     }},
};

// The fixed point with its fallback gives the vector of the sums in double, on many random
// profiles, with every kernel, and its fallback is taken where sums fall on a half.
TEST(FixedProjection, GivesTheVectorOfTheSumsInDouble) {
  std::mt19937 random(11);
  for (const Table& table : kTables) {
    auto passage = std::make_unique<PassageTable>();
    table.fill(random, *passage);
    passage->Prepare();
    ASSERT_TRUE(passage->fixed.Ready()) << table.name;
    test::WithEveryKernel([&](DotKernel kernel) {
      int doubtful = 0;
      for (int i = 0; i < 3000; ++i) {
        const CaseProfile p = test::RandomProfile(random);
        ASSERT_EQ(MakeProfileVector(p, *passage), MakeProfileVectorInDouble(p, *passage))
            << table.name << " " << DotKernelName(kernel) << " case " << i;
        std::array<int64_t, 39> rounded{};
        int largest = 0, answered = 0;
        doubtful += passage->fixed.RoundedSums(p, rounded, largest, answered) != 0 ? 1 : 0;
      }
      if (std::string(table.name) == "halves") {
        EXPECT_GT(doubtful, 1000) << DotKernelName(kernel);
      } else if (std::string(table.name) == "test data") {
        EXPECT_LT(doubtful, 300) << DotKernelName(kernel);
      }
    });
  }
}

// The sum of component k for the answers, exact well beyond a unit of the fixed point.
long double ExactSum(const CaseProfile& p, const PassageTable& t, int k) {
  int largest = 0;
  for (int s = 1; s <= kMaxSymptoms; ++s) largest = std::max(largest, SignedAnswer(p[s]));
  long double sum = 0;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    const int a = SignedAnswer(p[s]);
    if (a < 0) continue;
    for (const auto& [j, w] : {std::pair{2 * s - 1, a}, std::pair{2 * s, largest - a}}) {
      if (w > 0) sum += t.Coefficient(j, k) * (w * 1000.0L / t.Divisor(j));
    }
  }
  return sum;
}

// On every table, for answers of 9 (the worst case the margin is proven for) and random
// ones, with every kernel: the fixed sum of each component differs from the exact sum by no
// more than the margin, and a component whose exact sum lies within the margin (less that
// difference) of a half is sent to the sums in double, so the fixed point never rounds it.
TEST(FixedProjection, TheFixedSumStaysWithinTheMarginAndNearHalvesGoToTheFallback) {
  std::mt19937 random(17);
  int nearHalves = 0;
  for (const Table& table : kTables) {
    auto passage = std::make_unique<PassageTable>();
    table.fill(random, *passage);
    passage->Prepare();
    ASSERT_TRUE(passage->fixed.Ready()) << table.name;
    const FixedProjection& fixed = passage->fixed;
    const long double unit = std::ldexp(1.0L, fixed.Shift());
    for (int i = 0; i < 400; ++i) {
      CaseProfile p = test::RandomProfile(random);
      if (i % 4 == 0) {
        for (int s = 1; s <= kMaxSymptoms; ++s) p[s] = random() % 3 ? 9 : 0;
      }
      std::array<long double, kDimensions + 1> exact;
      for (int k = 1; k <= kDimensions; ++k) exact[k] = ExactSum(p, *passage, k) * unit;
      test::WithEveryKernel([&](DotKernel kernel) {
        std::array<int64_t, 39> rounded{}, units{};
        int largest = 0, answered = 0;
        const uint64_t doubtful = fixed.RoundedSums(p, rounded, largest, answered, &units);
        for (int k = 1; k <= kDimensions; ++k) {
          const long double error = std::fabs(static_cast<long double>(units[k]) - exact[k]);
          ASSERT_LE(error, static_cast<long double>(fixed.Margin(k))) << table.name << " " << k;
          const long double half = (std::floor(exact[k] / unit) + 0.5L) * unit;
          if (std::fabs(exact[k] - half) <= fixed.Margin(k) - error) {
            ++nearHalves;
            ASSERT_TRUE((doubtful >> k) & 1) << table.name << " " << DotKernelName(kernel)
                                             << " case " << i << " component " << k;
          }
        }
      });
    }
  }
  EXPECT_GT(nearHalves, 50);
}

TEST(FixedProjection, TheSuppliedProjectionGivesTheVectorOfTheSumsInDouble) {
  const auto path = std::filesystem::path(LISDOR_SOURCE_DIR) / "data" / "Passage6.Dta";
  std::ifstream in(path, std::ios::binary);
  if (!in) GTEST_SKIP() << "data/Passage6.Dta is not built";
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), kPassageFileSize);
  auto passage = std::make_unique<PassageTable>();
  std::copy(bytes.begin(), bytes.end(), passage->bytes.begin());
  passage->Prepare();
  ASSERT_TRUE(passage->fixed.Ready());
  std::mt19937 random(5);
  for (int i = 0; i < 5000; ++i) {
    const CaseProfile p = test::RandomProfile(random);
    ASSERT_EQ(MakeProfileVector(p, *passage), MakeProfileVectorInDouble(p, *passage)) << i;
  }
}

// A table the fixed point cannot bound is left to the sums in double; a change puts the
// fixed point aside until the table is prepared again.
TEST(FixedProjection, IsNotUsedWhereItCannotBeExact) {
  auto passage = std::make_unique<PassageTable>();
  // Weights just below 2^30 units times the largest coefficients on every feature: the
  // high parts' sums could pass 2^31.
  for (int j = 1; j <= kFeatureCount; ++j) {
    passage->SetDivisor(j, 9);
    for (int k = 1; k <= kDimensions; ++k) passage->SetCoefficient(j, k, -128);
  }
  passage->Prepare();
  EXPECT_FALSE(passage->fixed.Ready());
  CaseProfile all;
  all.bytes.fill(9);
  all[1] = 0;
  EXPECT_EQ(MakeProfileVector(all, *passage), MakeProfileVectorInDouble(all, *passage));
  // Answers above 9 (a damaged record) are beyond the bound: made in double. (Coefficients
  // of -100 everywhere: the low parts' sums stay within 32 bits.)
  for (int j = 1; j <= kFeatureCount; ++j) {
    passage->SetDivisor(j, 10000);
    for (int k = 1; k <= kDimensions; ++k) passage->SetCoefficient(j, k, -100);
  }
  passage->Prepare();
  ASSERT_TRUE(passage->fixed.Ready());
  all[7] = 100;
  all[8] = 127;
  EXPECT_EQ(MakeProfileVector(all, *passage), MakeProfileVectorInDouble(all, *passage));
  passage->SetDivisor(5, 0);
  passage->Prepare();
  EXPECT_FALSE(passage->fixed.Ready());
  for (int j = 1; j <= kFeatureCount; ++j) passage->SetDivisor(j, 10000);
  passage->Prepare();
  EXPECT_TRUE(passage->fixed.Ready());
  passage->SetCoefficient(3, 3, 1);
  EXPECT_FALSE(passage->fixed.Ready());
}

}  // namespace
}  // namespace lisdor
