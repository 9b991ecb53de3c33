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

// The definition: the sums in double, the formula for each remedy, the selection by swaps.
RemedyMatches ByDefinition(const CaseProfile& profile, const RemedyData& data) {
  CaseProfile copy = profile;
  ApplyAnswerRules(copy);
  const ProfileVector patient = MakeProfileVectorInDouble(copy, data.passage);
  std::vector<uint8_t> z(data.remedyCount);
  for (int i = 1; i <= data.remedyCount; ++i) {
    z[i - 1] = static_cast<uint8_t>(ScoreIndex(patient, data.remedies.Vector(i)));
  }
  const std::array<int, 10> best = test::SelectBySwaps(z);
  RemedyMatches m{};
  for (int s = 0; s < 10; ++s) {
    m[s].remedy = static_cast<int16_t>(best[s]);
    m[s].z = z[best[s] - 1];
    m[s].chance = data.chance[m[s].z];
  }
  return m;
}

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
  const DotKernel before = ActiveDotKernel();
  for (DotKernel kernel : {DotKernel::Plain, DotKernel::Sse2, DotKernel::Avx2, DotKernel::Avx512}) {
    if (!Supports(kernel)) continue;
    SelectDotKernel(kernel);
    for (size_t i = 0; i < cases.size(); ++i) {
      ASSERT_TRUE(Same(CompareProfile(cases[i], *data), ByDefinition(cases[i], *data)))
          << DotKernelName(kernel) << " case " << i;
    }
  }
  SelectDotKernel(before);
}

// Dots one below, on and one above every step of every weight give the formula's score.
TEST(FastComparison, ScoresAtTheStepsAreThoseOfTheFormula) {
  auto table = std::make_unique<RemedyTable>();
  ProfileVector patient;
  patient.words[0] = 30;
  patient.words[1] = 10000;
  patient.words[2] = 1;  // the dot with (a, b) is 10000 a + b
  const ScoreSteps& steps = ScoreSteps::Get();
  std::vector<int64_t> dots;
  std::vector<int> ns;
  for (int m = 11; m <= 30; ++m) {
    for (int z = 1; z <= 46; ++z) {
      const int64_t step = steps.FirstDot(ScoreWeight(m), z);
      if (step > ScoreSteps::kTop) continue;
      for (int64_t d : {step - 1, step, step + 1}) {
        dots.push_back(d);
        ns.push_back(m);
      }
    }
  }
  for (size_t first = 0; first < dots.size(); first += kRemedySlots) {
    const int count = static_cast<int>(std::min<size_t>(kRemedySlots, dots.size() - first));
    for (int i = 1; i <= count; ++i) {
      ProfileVector v;
      v.words[0] = static_cast<int16_t>(ns[first + i - 1]);
      v.words[1] = static_cast<int16_t>(dots[first + i - 1] / 10000);
      v.words[2] = static_cast<int16_t>(dots[first + i - 1] % 10000);
      table->SetVector(i, v);
    }
    const auto z = ScoreRemedies(patient, *table, count);
    for (int i = 1; i <= count; ++i) {
      ASSERT_EQ(z[i - 1], ScoreIndex(patient, table->Vector(i))) << dots[first + i - 1];
    }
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
