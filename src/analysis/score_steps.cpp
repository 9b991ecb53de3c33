#include "analysis/score_steps.h"

#include <cmath>
#include <limits>

namespace lisdor {

int ScoreByFormula(long k, int64_t dot) {
  if (k == 0) return 0;
  // An integer dot of at most 10^7 gives r <= 0.1 exactly as the division would.
  if (dot <= 10000000) return 0;
  double r = static_cast<double>(dot) / 100000000.0;
  if (r > 0.9999) r = 0.9999;
  const auto z = std::lround(static_cast<double>(k) * std::log((1 + r) / (1 - r)));
  return z > kMaxScore ? kMaxScore : static_cast<int>(z);
}

long ScoreWeight(int m) {
  const int n = m - 7;
  if (n < 4) return 0;
  return std::lround(5 * std::sqrt(static_cast<double>(n - 3)));
}

const ScoreSteps& ScoreSteps::Get() {
  static const ScoreSteps steps;
  return steps;
}

// Each step is walked to from an estimate until the formula gives less than z just below
// it and at least z on it, so both sides of every step are checked against the formula.
// Between two neighbouring integer dots r moves by 10^-8, millions of times the rounding of
// each operation of the formula, so z never falls as the dot grows. A step found by the
// inverse of the formula and checked on both sides therefore fixes z for every dot.
ScoreSteps::ScoreSteps() {
  for (int m = 0; m <= kMaxAnswers; ++m) weight_[m] = static_cast<uint8_t>(ScoreWeight(m));
  for (long k = 1; k <= kMaxWeight; ++k) {
    const int top = ScoreByFormula(k, kTop);
    for (int z = 1; z <= kMaxScore; ++z) {
      if (z > top) {
        first_[k][z] = kTop + 1;
        continue;
      }
      // z >= j when k * 2 artanh(r) >= j - 1/2: start there and walk to the exact step.
      int64_t d =
          std::llround(std::ceil(1e8 * std::tanh((z - 0.5) / (2.0 * static_cast<double>(k)))));
      if (d < kLow) d = kLow;
      if (d > kTop) d = kTop;
      while (d > kLow && ScoreByFormula(k, d - 1) >= z) --d;
      while (ScoreByFormula(k, d) < z) ++d;
      first_[k][z] = d;
    }
  }
  for (long k = 0; k <= kMaxWeight; ++k) {
    first_[k][0] = kLow;
    first_[k][kMaxScore + 1] = std::numeric_limits<int64_t>::max();
    if (k == 0) {
      for (int z = 1; z <= kMaxScore; ++z) first_[k][z] = kTop + 1;
    }
    for (int b = 0; b < kBuckets; ++b) {
      const int64_t start = kLow + (int64_t{b} << kShift);
      const int64_t end = start + (int64_t{1} << kShift);
      int z = 0;
      while (first_[k][z + 1] <= start) ++z;
      int inside = 0;
      while (z + inside + 1 <= kMaxScore && first_[k][z + inside + 1] < end) ++inside;
      const int64_t step = inside > 0 ? first_[k][z + 1] : end;
      buckets_[k][b] = static_cast<uint32_t>(z) << kBelowShift | (inside > 1 ? kCrowded : 0) |
                       static_cast<uint32_t>(step - start);
    }
  }
}

}  // namespace lisdor
