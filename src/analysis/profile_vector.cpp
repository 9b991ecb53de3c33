#include "analysis/profile_vector.h"

#include <cmath>

#include "analysis/remedy_data.h"

namespace lisdor {

namespace {
// Wide enough that no sum of squares of the components can wrap.
__extension__ using SquareSum = unsigned __int128;
}  // namespace

ProfileVector MakeProfileVector(const CaseProfile& answers, const PassageTable& passage) {
  int largest = 0;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    if (SignedAnswer(answers[s]) > largest) largest = SignedAnswer(answers[s]);
  }

  // Each answered symptom gives two features: the answer and its complement to the largest.
  std::array<double, kDimensions + 1> sums{};
  int answered = 0;
  auto addFeature = [&](int j, int weight) {
    if (weight <= 0) return;
    const double f = weight * 1000.0 / passage.Divisor(j);
    const uint8_t* c = &passage.bytes[(j - 1) * kPassageRecordSize + 6];
    // Each component has its own sum, so doing them side by side changes no result.
#pragma omp simd
    for (int k = 1; k <= kDimensions; ++k) sums[k] += static_cast<int8_t>(c[k - 1]) * f;
  };
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    const int a = SignedAnswer(answers[s]);
    if (a < 0) continue;
    ++answered;
    addFeature(2 * s - 1, a);
    addFeature(2 * s, largest - a);
  }

  std::array<int64_t, kDimensions + 1> v{};
  int64_t total = 0;
  for (int k = 1; k <= kDimensions; ++k) {
    v[k] = std::llround(sums[k]);
    total += v[k];
  }
  const int64_t mean = total / kDimensions;  // truncated toward zero
  SquareSum q = 0;
  for (int k = 1; k <= kDimensions; ++k) {
    v[k] -= mean;
    const auto magnitude = static_cast<SquareSum>(v[k] < 0 ? -v[k] : v[k]);
    q += magnitude * magnitude;
  }
  double length = std::sqrt(static_cast<double>(q));
  if (length < 1) length = 1;

  ProfileVector out;
  out.words[0] = static_cast<int16_t>(answered >= kMaxUsableAnswers ? kMaxUsableAnswers : answered);
  for (int k = 1; k <= kDimensions; ++k) {
    out.words[k] = static_cast<int16_t>(std::llround(static_cast<double>(v[k]) * 10000.0 / length));
  }
  return out;
}

}  // namespace lisdor
