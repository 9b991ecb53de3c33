// The comparison as it runs (fixed-point projection, dot products in lanes, score steps,
// the shortened selection) against the comparison by the definition, on many random cases.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "analysis/data_folder.h"
#include "analysis/random_cases.h"
#include "analysis/score_steps.h"

namespace lisdor {
namespace {

using test::ByDefinition;
using test::DefinitionFromVector;
using test::WithEveryKernel;

bool Same(const RemedyMatches& a, const RemedyMatches& b) {
  for (int i = 0; i < kMatchCount; ++i) {
    if (a[i].remedy != b[i].remedy || a[i].z != b[i].z || a[i].chance != b[i].chance) return false;
  }
  return true;
}

// The test data's projection, and 398 remedies with random profiles of every size (so every
// weight k occurs), a few of them copies of others (ties), and three slots whose vectors
// break the bound of the 32-bit dot.
std::unique_ptr<RemedyData> RandomData(std::mt19937& random) {
  auto data = std::make_unique<RemedyData>();
  const std::string bytes = test::PassageFileBytes();
  std::copy(bytes.begin(), bytes.end(), data->passage.bytes.begin());
  data->passage.Prepare();
  data->chance = MakeChanceTable();
  data->remedyCount = 398;
  data->passageLoaded = data->remediesLoaded = true;
  std::vector<CaseProfile> profiles(399);
  for (int n = 1; n <= 398; ++n) {
    CaseProfile p;
    const int answered = static_cast<int>(random() % 60);
    for (int i = 0; i < answered; ++i)
      p[1 + static_cast<int>(random() % 72)] = static_cast<uint8_t>(random() % 10);
    profiles[n] = n % 50 == 0 ? profiles[n - 7] : p;
  }
  RebuildRemedyTable(*data, 398, [&](int n, CaseProfile& a) { a = profiles[n]; });
  for (int slot : {17, 250, 398}) {
    ProfileVector wide = data->remedies.Vector(slot);
    for (int k = 1; k <= kDimensions; ++k) wide.words[k] = k % 2 ? 32767 : -32768;
    wide.words[0] = 30;
    data->remedies.SetVector(slot, wide);
  }
  return data;
}

TEST(FastComparison, GivesTheResultsOfTheDefinitionWithEveryKernel) {
  std::mt19937 random(1);
  const auto data = RandomData(random);
  std::vector<CaseProfile> cases;
  for (int i = 0; i < 600; ++i) cases.push_back(test::RandomProfile(random));
  for (int n : {5, 100, 250, 300}) cases.push_back(test::DataFolderRemedyAnswers(n));
  WithEveryKernel([&](DotKernel kernel) {
    for (size_t i = 0; i < cases.size(); ++i) {
      ASSERT_TRUE(Same(CompareProfile(cases[i], *data), ByDefinition(cases[i], *data)))
          << DotKernelName(kernel) << " case " << i;
    }
  });
}

// A table whose remedy i has the dot dots[i - 1] with the patient of PairPatient and n[i - 1]
// usable answers.
std::unique_ptr<RemedyData> DotTable(const std::vector<int64_t>& dots, const std::vector<int>& n) {
  auto data = std::make_unique<RemedyData>();
  data->chance = MakeChanceTable();
  data->remedyCount = static_cast<int16_t>(dots.size());
  for (size_t i = 0; i < dots.size(); ++i) {
    ProfileVector v;
    v.words[0] = static_cast<int16_t>(n[i]);
    v.words[1] = static_cast<int16_t>(dots[i] / 10000);
    v.words[2] = static_cast<int16_t>(dots[i] % 10000);
    data->remedies.SetVector(static_cast<int>(i) + 1, v);
  }
  return data;
}

// A patient whose dot with (a, b) is 10000 a + b.
ProfileVector PairPatient(int n) {
  ProfileVector patient;
  patient.words[0] = static_cast<int16_t>(n);
  patient.words[1] = 10000;
  patient.words[2] = 1;
  return patient;
}

// The comparison skips the remedies below a bar that ten remedies of the patient's weight
// reach (the bar of r = 0.22, else that of 0.2, else none). Remedies around either bar,
// around the lowest scoring dot and around the steps, with as many usable answers as the
// patient or fewer, and nine, ten or eleven of the patient's weight at the bar or just above
// it: the ten best are those of the definition.
TEST(FastComparison, RemediesAroundTheBarGiveTheResultsOfTheDefinition) {
  const ScoreSteps& steps = ScoreSteps::Get();
  std::mt19937 random(21);
  for (int patientN : {11, 12, 17, 23, 30}) {
    const long own = ScoreWeight(patientN);
    for (int64_t barDot : {22000000, 20000000}) {
      const int64_t bar = steps.FirstDot(own, steps.Score(own, barDot));
      for (int reaching : {9, 10, 11}) {
        for (int round = 0; round < 8; ++round) {
          std::vector<int64_t> dots;
          std::vector<int> n;
          auto add = [&](int64_t dot, int answers) {
            dots.push_back(dot);
            n.push_back(answers);
          };
          // The remedies of the patient's weight that reach the bar, on it or just above.
          for (int i = 0; i < reaching; ++i)
            add(bar + static_cast<int64_t>(random() % 3), patientN);
          // Just below the bar at full weight; in odd rounds also above it with fewer answers
          // (in even rounds no other remedy reaches the bar).
          const bool others = round % 2 != 0;
          const int64_t top = others ? ScoreSteps::kTop : bar - 1;
          for (int i = 0; i < 12; ++i) add(bar - 1 - static_cast<int64_t>(random() % 3), 30);
          for (int i = 0; i < 12 && others; ++i) {
            add(bar + static_cast<int64_t>(random() % 4000000),
                11 + static_cast<int>(random() % 19));
          }
          // The lowest scoring dot and the steps of the lower weights.
          for (int64_t d : {ScoreSteps::kLow - 1, ScoreSteps::kLow, ScoreSteps::kLow + 1})
            add(d, 30);
          for (int i = 0; i < 40; ++i) {
            const int m = 11 + static_cast<int>(random() % 20);
            const int64_t step =
                steps.FirstDot(ScoreWeight(m), 1 + static_cast<int>(random() % 20));
            if (step <= top) add(step - static_cast<int64_t>(random() % 2), m);
          }
          while (dots.size() < 398) {
            add(std::min<int64_t>(top, static_cast<int64_t>(random() % 30000000) - 5000000), 30);
          }
          // Mixed, so that the ties fall in every order.
          for (size_t i = dots.size() - 1; i > 0; --i) {
            const size_t j = random() % (i + 1);
            std::swap(dots[i], dots[j]);
            std::swap(n[i], n[j]);
          }
          const auto data = DotTable(dots, n);
          const ProfileVector patient = PairPatient(patientN);
          WithEveryKernel([&](DotKernel kernel) {
            ASSERT_TRUE(Same(CompareVector(patient, *data), DefinitionFromVector(patient, *data)))
                << DotKernelName(kernel) << " N " << patientN << " bar " << barDot << " reaching "
                << reaching << " round " << round;
          });
        }
      }
    }
  }
}

// Fewer than 11 usable answers on the patient's side: nothing is scored, the first ten
// remedies come in order at the chance of z = 0.
TEST(FastComparison, APatientWithFewerThanElevenAnswersGetsTheFirstTen) {
  const auto data = DotTable(std::vector<int64_t>(398, 90000000), std::vector<int>(398, 30));
  for (int n : {0, 10}) {
    const RemedyMatches m = CompareVector(PairPatient(n), *data);
    EXPECT_TRUE(Same(m, DefinitionFromVector(PairPatient(n), *data))) << n;
    EXPECT_EQ(m[9].remedy, 10);
    EXPECT_EQ(m[9].z, 0);
  }
  CaseProfile tenAnswered;
  for (int s = 100; s < 110; ++s) tenAnswered[s] = 9;
  std::mt19937 random(1);
  const auto random398 = RandomData(random);
  EXPECT_TRUE(Same(CompareProfile(tenAnswered, *random398), ByDefinition(tenAnswered, *random398)));
}

// The weight of a pair is the lower of the two sides' own weights. Usable answers from none
// to far beyond 30 on both sides (as a vector from elsewhere may hold) take the score steps or
// the formula as the definition does, also for dots around and above the top of the steps.
TEST(FastComparison, AnyUsableAnswersOnEitherSideGiveTheResultsOfTheDefinition) {
  std::mt19937 random(5);
  const int answers[] = {-3, 0, 10, 11, 17, 30, 31, 45, 200, 32767};
  for (int patientN : answers) {
    std::vector<int64_t> dots;
    std::vector<int> n;
    for (int i = 0; i < 398; ++i) {
      const int64_t top = ScoreSteps::kTop - 1 + static_cast<int64_t>(random() % 3);
      dots.push_back(i % 13 == 0   ? top
                     : i % 17 == 0 ? 300000000
                                   : ScoreSteps::kLow + static_cast<int64_t>(random() % 60000000));
      n.push_back(answers[random() % std::size(answers)]);
    }
    const auto data = DotTable(dots, n);
    WithEveryKernel([&](DotKernel kernel) {
      ASSERT_TRUE(Same(CompareVector(PairPatient(patientN), *data),
                       DefinitionFromVector(PairPatient(patientN), *data)))
          << DotKernelName(kernel) << " N " << patientN;
    });
  }
}

// Dots one below, on and one above every step of every weight, and the lowest scoring dot
// with its neighbours, give the formula's score with every kernel.
TEST(FastComparison, ScoresAtTheStepsAreThoseOfTheFormula) {
  auto table = std::make_unique<RemedyTable>();
  const ProfileVector patient = PairPatient(30);
  const ScoreSteps& steps = ScoreSteps::Get();
  std::vector<int64_t> dots;
  std::vector<int> ns;
  for (int m = 11; m <= 30; ++m) {
    for (int64_t d : {ScoreSteps::kLow - 1, ScoreSteps::kLow, ScoreSteps::kLow + 1}) {
      dots.push_back(d);
      ns.push_back(m);
    }
    for (int z = 1; z <= 46; ++z) {
      const int64_t step = steps.FirstDot(ScoreWeight(m), z);
      if (step > ScoreSteps::kTop) continue;
      for (int64_t d : {step - 1, step, step + 1}) {
        dots.push_back(d);
        ns.push_back(m);
      }
    }
  }
  EXPECT_EQ(ScoreIndex(patient, table->Vector(0)), 0);
  for (size_t first = 0; first < dots.size(); first += kRemedySlots) {
    const int count = static_cast<int>(std::min<size_t>(kRemedySlots, dots.size() - first));
    for (int i = 1; i <= count; ++i) {
      ProfileVector v;
      v.words[0] = static_cast<int16_t>(ns[first + i - 1]);
      v.words[1] = static_cast<int16_t>(dots[first + i - 1] / 10000);
      v.words[2] = static_cast<int16_t>(dots[first + i - 1] % 10000);
      table->SetVector(i, v);
    }
    WithEveryKernel([&](DotKernel kernel) {
      const auto z = ScoreRemedies(patient, *table, count);
      for (int i = 1; i <= count; ++i) {
        ASSERT_EQ(z[i - 1], ScoreIndex(patient, table->Vector(i)))
            << DotKernelName(kernel) << " dot " << dots[first + i - 1];
      }
    });
  }
  // The lowest scoring dot scores (round(22 ln(1.10000001 / 0.89999999)) = 4), one below
  // it does not.
  EXPECT_EQ(ScoreByFormula(22, ScoreSteps::kLow), 4);
  EXPECT_EQ(ScoreByFormula(22, ScoreSteps::kLow - 1), 0);
}

// Two nearly parallel vectors whose square sums multiply to just over (2^31 - 1)^2: their
// dot passes 2^31 - 1 and must be the wide one (z = 46, not the 0 of a wrapped sum); just
// under the bound the 32-bit dot is exact.
TEST(FastComparison, NearlyParallelVectorsJustOverTheBoundTakeTheWideDot) {
  struct Case {
    int16_t component;  // all 38 components
    bool over;
  } cases[] = {{7518, true}, {7517, false}};
  for (const Case& c : cases) {
    ProfileVector patient;
    patient.words.fill(c.component);
    patient.words[0] = 30;
    ProfileVector remedy = patient;
    remedy.words[5] = static_cast<int16_t>(c.component - 1);
    constexpr uint64_t kBound = uint64_t{0x7FFFFFFF} * 0x7FFFFFFF;
    ASSERT_EQ(SquareSum(patient) * SquareSum(remedy) > kBound, c.over) << c.component;
    ASSERT_EQ(WideDot(patient, remedy) > 0x7FFFFFFF, c.over) << c.component;
    auto table = std::make_unique<RemedyTable>();
    for (int i = 1; i <= 12; ++i) table->SetVector(i, i % 2 ? remedy : ProfileVector{});
    WithEveryKernel([&](DotKernel kernel) {
      const auto z = ScoreRemedies(patient, *table, 12);
      for (int i = 1; i <= 12; ++i) {
        ASSERT_EQ(z[i - 1], i % 2 ? 46 : 0) << DotKernelName(kernel) << " " << c.component;
      }
    });
  }
}

// Vectors so long that a 32-bit dot could wrap are scored from the wide dot.
TEST(FastComparison, VectorsBeyondTheBoundTakeTheWideDot) {
  std::mt19937 random(9);
  auto table = std::make_unique<RemedyTable>();
  for (int i = 1; i <= kRemedySlots; ++i) {
    ProfileVector v;
    v.words[0] = static_cast<int16_t>(11 + i % 20);
    for (int k = 1; k <= kDimensions; ++k) {
      v.words[k] = i % 3 == 0 ? static_cast<int16_t>(k % 2 ? 32767 : -32768)
                              : static_cast<int16_t>(static_cast<int>(random() % 65536) - 32768);
    }
    table->SetVector(i, v);
  }
  for (int round = 0; round < 20; ++round) {
    ProfileVector patient;
    patient.words[0] = 30;
    for (int k = 1; k <= kDimensions; ++k) {
      patient.words[k] = round % 2
                             ? static_cast<int16_t>(k % 2 ? 32767 : -32768)
                             : static_cast<int16_t>(static_cast<int>(random() % 65536) - 32768);
    }
    const auto z = ScoreRemedies(patient, *table, kRemedySlots);
    for (int i = 1; i <= kRemedySlots; ++i) {
      ASSERT_EQ(z[i - 1], ScoreIndex(patient, table->Vector(i))) << round << " " << i;
    }
  }
}

}  // namespace
}  // namespace lisdor
