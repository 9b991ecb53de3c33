#include "analysis/profile_vector.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "analysis/remedy_data.h"
#include "analysis/remedy_lanes.h"

#if LISDOR_X86_KERNELS
#include <immintrin.h>
#endif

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

#if LISDOR_X86_KERNELS
// Finish for the AVX2 and AVX-512 paths when every component is below 2^27 in size (so that
// the centred ones are below 2^28, as Finish's own fast path asks): the same operations in
// the same order, four components an instruction.
// Components 4i + 1..4i + 4 of v, for i = 0..9: the last vector holds 37 and 38, then zeros.
__attribute__((target("avx2"))) inline __m256i Four(const Rounded& v, int i) {
  if (i < 9) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&v[1 + 4 * i]));
  return _mm256_zextsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&v[37])));
}

__attribute__((target("avx2"))) bool Avx2Finish(const Rounded& v, int answered,
                                                ProfileVector& out) {
  const __m256i bias = _mm256_set1_epi64x(int64_t{1} << 27);
  __m256i outside = _mm256_setzero_si256();
  __m256i total = _mm256_setzero_si256();
  for (int i = 0; i < 10; ++i) {
    const __m256i x = Four(v, i);
    outside = _mm256_or_si256(outside, _mm256_add_epi64(x, bias));
    total = _mm256_add_epi64(total, x);
  }
  // Every component in -2^27..2^27-1 when no biased one has a bit from 2^28 up.
  if (!_mm256_testz_si256(outside, _mm256_set1_epi64x(~((int64_t{1} << 28) - 1)))) return false;
  const __m128i pairs = _mm_add_epi64(_mm256_castsi256_si128(total), _mm256_extracti128_si256(total, 1));
  const int64_t mean = (_mm_cvtsi128_si64(pairs) + _mm_extract_epi64(pairs, 1)) / kDimensions;
  const __m256i centre = _mm256_set1_epi64x(mean);
  // The centred components narrowed to 32 bits, and the sum of their squares.
  const __m256i evens = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
  __m256i q = _mm256_setzero_si256();
  alignas(16) int32_t centred[40];
  for (int i = 0; i < 10; ++i) {
    __m256i x = _mm256_sub_epi64(Four(v, i), centre);
    if (i == 9) x = _mm256_blend_epi32(x, _mm256_setzero_si256(), 0xF0);
    q = _mm256_add_epi64(q, _mm256_mul_epi32(x, x));
    _mm_store_si128(reinterpret_cast<__m128i*>(centred + 4 * i),
                    _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(x, evens)));
  }
  const __m128i squares = _mm_add_epi64(_mm256_castsi256_si128(q), _mm256_extracti128_si256(q, 1));
  const auto square = static_cast<uint64_t>(_mm_cvtsi128_si64(squares)) +
                      static_cast<uint64_t>(_mm_extract_epi64(squares, 1));
  double length = std::sqrt(static_cast<double>(square));
  if (length < 1) length = 1;
  const __m256d by = _mm256_set1_pd(length);
  const __m256d scale = _mm256_set1_pd(10000.0);
  const __m256d one = _mm256_set1_pd(1.0);
  const __m256d up = _mm256_set1_pd(0.5);
  const __m256d down = _mm256_set1_pd(-0.5);
  __m128i rounded[10];
  for (int i = 0; i < 10; ++i) {
    const __m128i c = _mm_load_si128(reinterpret_cast<const __m128i*>(centred + 4 * i));
    const __m256d x = _mm256_div_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(c), scale), by);
    const __m256d whole = _mm256_cvtepi32_pd(_mm256_cvttpd_epi32(x));
    const __m256d fraction = _mm256_sub_pd(x, whole);
    // whole + (fraction >= 0.5) - (fraction <= -0.5), exact in double.
    const __m256d plus = _mm256_and_pd(_mm256_cmp_pd(fraction, up, _CMP_GE_OQ), one);
    const __m256d minus = _mm256_and_pd(_mm256_cmp_pd(fraction, down, _CMP_LE_OQ), one);
    rounded[i] = _mm256_cvttpd_epi32(_mm256_sub_pd(_mm256_add_pd(whole, plus), minus));
  }
  // Within -10000..10000 (no component is longer than the vector): packed to 16 bits as is.
  alignas(16) int16_t words[40];
  for (int i = 0; i < 10; i += 2) {
    _mm_store_si128(reinterpret_cast<__m128i*>(words + 4 * i), _mm_packs_epi32(rounded[i], rounded[i + 1]));
  }
  out.words[0] = static_cast<int16_t>(answered >= kMaxUsableAnswers ? kMaxUsableAnswers : answered);
  std::memcpy(&out.words[1], words, kDimensions * sizeof(int16_t));
  return true;
}
#endif

// Finish by the kernel the comparisons use.
ProfileVector FinishFast(Rounded& v, int answered) {
#if LISDOR_X86_KERNELS
  ProfileVector out;
  if (WithAvx2(ActiveDotKernel()) && Avx2Finish(v, answered, out)) {
    return out;
  }
#endif
  return Finish(v, answered);
}

}  // namespace

// The top bits of the bytes, eight bytes a word, counted with the processor's population
// count where it has one.
#if LISDOR_X86_KERNELS
__attribute__((target_clones("popcnt", "default")))
#endif
int AnsweredCount(const CaseProfile& answers) {
  int unanswered = 0;
  for (int s = 0; s + 8 <= kMaxSymptoms; s += 8) {
    uint64_t word;
    std::memcpy(&word, &answers.bytes[s], 8);
    unanswered += std::popcount(word & 0x8080808080808080u);
  }
  for (int s = kMaxSymptoms / 8 * 8; s < kMaxSymptoms; ++s) unanswered += answers.bytes[s] >> 7;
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

ProfileVector MakeProfileVector(const CaseProfile& answers, const PassageTable& passage,
                                int least) {
  if (!passage.fixed.Ready()) {
    if (least > 0 && AnsweredCount(answers) < least) return ProfileVector{};
    return MakeProfileVectorInDouble(answers, passage);
  }
  Rounded v;
  int largest = 0, answered = 0;
  // Only bits 1..38 name components.
  uint64_t doubtful = passage.fixed.RoundedSums(answers, v, largest, answered, nullptr, least) &
                      (((uint64_t{1} << kDimensions) - 1) << 1);
  if (answered < least) return ProfileVector{};
  // A sum too close to a rounding boundary for the fixed point is made in double.
  for (; doubtful != 0; doubtful &= doubtful - 1) {
    const int k = std::countr_zero(doubtful);
    v[k] = std::llround(ComponentSum(answers, largest, passage, k));
  }
  return FinishFast(v, answered);
}

}  // namespace lisdor
