#include "analysis/profile_vector.h"

#include <bit>
#include <cmath>

#include "analysis/remedy_data.h"
#include "analysis/remedy_lanes.h"

namespace lisdor {

namespace {

// Wide enough that no sum of squares of the components can wrap.
__extension__ using SquareSum = unsigned __int128;

using Rounded = std::array<int64_t, kDimensions + 1>;

// llround without the library call, for |x| below 2^52: the truncation and the fraction
// left are exact there.
int64_t RoundHalfAway(double x) {
  if (!(x > -4.0e15 && x < 4.0e15)) return std::llround(x);
  const auto whole = static_cast<int64_t>(x);
  const double fraction = x - static_cast<double>(whole);
  return whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0);
}

// The largest answer (at least 0) and the number of symptoms answered.
struct AnswerCounts {
  int largest = 0;
  int answered = 0;
};
AnswerCounts CountAnswers(const CaseProfile& answers) {
  int largest = 0, answered = 0;
#pragma omp simd reduction(max : largest) reduction(+ : answered)
  for (int s = 0; s < kMaxSymptoms; ++s) {
    const int a = SignedAnswer(answers.bytes[s]);
    largest = a > largest ? a : largest;
    answered += a >= 0 ? 1 : 0;
  }
  return {largest, answered};
}

// The sum of one component in double, feature after feature, exactly as the sums of all
// components are made side by side.
double ComponentSum(const CaseProfile& answers, int largest, const PassageTable& passage, int k) {
  double sum = 0;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    const int a = SignedAnswer(answers[s]);
    if (a < 0) continue;
    for (const auto& [j, weight] : {std::pair{2 * s - 1, a}, std::pair{2 * s, largest - a}}) {
      if (weight <= 0) continue;
      const double f = weight * 1000.0 / passage.Divisor(j);
      sum += passage.Coefficient(j, k) * f;
    }
  }
  return sum;
}

// Steps 6 to 8: centred, then scaled to a length of about 10000.
// On x86-64 also built for AVX2, chosen at load time: four divisions an instruction instead
// of two, each correctly rounded as before.
#if LISDOR_X86_KERNELS
__attribute__((target_clones("avx2", "default")))
#endif
ProfileVector
Finish(Rounded& v, int answered) {
  int64_t total = 0;
  for (int k = 1; k <= kDimensions; ++k) total += v[k];
  const int64_t mean = total / kDimensions;  // truncated toward zero
  int64_t largest = 0;
  for (int k = 1; k <= kDimensions; ++k) {
    v[k] -= mean;
    const int64_t magnitude = v[k] < 0 ? -v[k] : v[k];
    largest = magnitude > largest ? magnitude : largest;
  }
  ProfileVector out;
  out.words[0] = static_cast<int16_t>(answered >= kMaxUsableAnswers ? kMaxUsableAnswers : answered);
  if (largest < (int64_t{1} << 28)) {
    // Every component fits 32 bits: the squares of their sizes in 64 bits cannot wrap, and
    // each scaled component lies within about 10000 of 0 (no component is longer than the
    // vector), so a 32-bit truncation rounds it as RoundHalfAway does. Loops the compiler
    // runs on vectors.
    alignas(16) std::array<int32_t, kDimensions> c;
    for (int k = 0; k < kDimensions; ++k) c[k] = static_cast<int32_t>(v[k + 1]);
    uint64_t q = 0;
#pragma omp simd reduction(+ : q)
    for (int k = 0; k < kDimensions; ++k) {
      const auto magnitude = static_cast<uint32_t>(c[k] < 0 ? -c[k] : c[k]);
      q += static_cast<uint64_t>(magnitude) * magnitude;
    }
    double length = std::sqrt(static_cast<double>(q));
    if (length < 1) length = 1;
#pragma omp simd
    for (int k = 0; k < kDimensions; ++k) {
      const double x = static_cast<double>(c[k]) * 10000.0 / length;
      const auto whole = static_cast<int32_t>(x);
      const double fraction = x - static_cast<double>(whole);
      out.words[k + 1] =
          static_cast<int16_t>(whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0));
    }
    return out;
  }
  // Else the sum of squares in 128 bits, which gives the same double.
  SquareSum q = 0;
  for (int k = 1; k <= kDimensions; ++k) {
    const auto magnitude = static_cast<SquareSum>(v[k] < 0 ? -v[k] : v[k]);
    q += magnitude * magnitude;
  }
  double length = std::sqrt(static_cast<double>(q));
  if (length < 1) length = 1;
  for (int k = 1; k <= kDimensions; ++k) {
    out.words[k] =
        static_cast<int16_t>(RoundHalfAway(static_cast<double>(v[k]) * 10000.0 / length));
  }
  return out;
}

}  // namespace

int AnsweredCount(const CaseProfile& answers) {
  // The top bits of the bytes, summed in bytes a block at a time (at most 255 each).
  int unanswered = 0;
  for (int first = 0; first < kMaxSymptoms; first += 255) {
    const int end = first + 255 < kMaxSymptoms ? first + 255 : kMaxSymptoms;
    uint8_t block = 0;
#pragma omp simd reduction(+ : block)
    for (int s = first; s < end; ++s) block = static_cast<uint8_t>(block + (answers.bytes[s] >> 7));
    unanswered += block;
  }
  return kMaxSymptoms - unanswered;
}

ProfileVector MakeProfileVectorInDouble(const CaseProfile& answers, const PassageTable& passage) {
  const AnswerCounts counts = CountAnswers(answers);
  const int largest = counts.largest;
  // Each answered symptom gives two features: the answer and its complement to the largest.
  std::array<double, kDimensions + 1> sums{};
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
    addFeature(2 * s - 1, a);
    addFeature(2 * s, largest - a);
  }
  Rounded v{};
  for (int k = 1; k <= kDimensions; ++k) v[k] = std::llround(sums[k]);
  return Finish(v, counts.answered);
}

ProfileVector MakeProfileVector(const CaseProfile& answers, const PassageTable& passage) {
  if (!passage.fixed.Ready()) return MakeProfileVectorInDouble(answers, passage);
  Rounded v{};
  int largest = 0, answered = 0;
  // Only bits 1..38 name components.
  uint64_t doubtful = passage.fixed.RoundedSums(answers, v, largest, answered) &
                      (((uint64_t{1} << kDimensions) - 1) << 1);
  // A sum too close to a rounding boundary for the fixed point is made in double.
  for (; doubtful != 0; doubtful &= doubtful - 1) {
    const int k = std::countr_zero(doubtful);
    v[k] = std::llround(ComponentSum(answers, largest, passage, k));
  }
  return Finish(v, answered);
}

}  // namespace lisdor
