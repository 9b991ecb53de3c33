#pragma once
// Random cases, the selection of the ten best by swaps as first written and the whole
// comparison by its definition, for the tests that hold the fast comparison against it, with
// each kernel the processor offers.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "analysis/remedy_lanes.h"
#include "questionnaire/case_state.h"

namespace lisdor::test {

// Runs check with each kernel the processor offers selected, then goes back to the one before.
inline void WithEveryKernel(const std::function<void(DotKernel)>& check) {
  const DotKernel before = ActiveDotKernel();
  for (DotKernel kernel : {DotKernel::Plain, DotKernel::Sse2, DotKernel::Avx2, DotKernel::Avx512}) {
    if (!Supports(kernel)) continue;
    SelectDotKernel(kernel);
    check(kernel);
  }
  SelectDotKernel(before);
}

// Each symptom answered 0..9 with a chance of a random number of tenths.
inline CaseProfile RandomProfile(std::mt19937& random) {
  CaseProfile p;
  const int density = static_cast<int>(random() % 10);
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    if (static_cast<int>(random() % 10) < density) p[s] = static_cast<uint8_t>(random() % 10);
  }
  return p;
}

// The remedy numbers of the ten best of the scores z (z[i - 1] for remedy i, at least ten):
// for each place s, the first later place whose score is strictly higher than the best so
// far is swapped to s.
inline std::array<int, 10> SelectBySwaps(const std::vector<uint8_t>& z) {
  std::vector<int> x(z.size() + 1);
  for (size_t i = 1; i <= z.size(); ++i) x[i] = static_cast<int>(i);
  std::array<int, 10> best{};
  for (size_t s = 1; s <= 10; ++s) {
    size_t b = s;
    for (size_t t = s + 1; t <= z.size(); ++t) {
      if (z[x[t] - 1] > z[x[b] - 1]) b = t;
    }
    std::swap(x[s], x[b]);
    best[s - 1] = x[s];
  }
  return best;
}

// The ten best by the definition from the patient's vector on: the formula for each remedy,
// the selection by swaps.
inline RemedyMatches DefinitionFromVector(const ProfileVector& patient, const RemedyData& data) {
  std::vector<uint8_t> z(data.remedyCount);
  for (int i = 1; i <= data.remedyCount; ++i) {
    z[i - 1] = static_cast<uint8_t>(ScoreIndex(patient, data.remedies.Vector(i)));
  }
  const std::array<int, 10> best = SelectBySwaps(z);
  RemedyMatches m{};
  for (int s = 0; s < 10; ++s) {
    m[s].remedy = static_cast<int16_t>(best[s]);
    m[s].z = z[best[s] - 1];
    m[s].chance = data.chance[m[s].z];
  }
  return m;
}

// The whole comparison by the definition: the answer rules, the sums in double, then as above.
inline RemedyMatches ByDefinition(const CaseProfile& profile, const RemedyData& data) {
  CaseProfile copy = profile;
  ApplyAnswerRules(copy);
  return DefinitionFromVector(MakeProfileVectorInDouble(copy, data.passage), data);
}

}  // namespace lisdor::test
