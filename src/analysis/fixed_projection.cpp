#include "analysis/fixed_projection.h"

#include <cmath>
#include <cstdlib>

#include "analysis/remedy_data.h"
#include "analysis/remedy_lanes.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace lisdor {

namespace {

constexpr int kLimb = 15;  // a weight splits into a high part and 15 low bits
constexpr int64_t kLimbHalf = int64_t{1} << (kLimb - 1);
// A weight (answer times step) stays below this, so that its high part fits 16 bits.
constexpr int64_t kMaxWeight = (int64_t{1} << 30) - (int64_t{1} << 16);
constexpr int kMaxAnswer = 9;

// A feature weight f as lo + hi * 2^15 with lo in -2^14..2^14-1.
struct Split {
  int16_t lo;
  int16_t hi;
};
Split SplitWeight(int64_t f) {
  const int64_t lo = ((f + kLimbHalf) & ((int64_t{1} << kLimb) - 1)) - kLimbHalf;
  return {static_cast<int16_t>(lo), static_cast<int16_t>((f - lo) >> kLimb)};
}

int32_t Pack(int16_t first, int16_t second) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(first)) |
                              (static_cast<uint32_t>(static_cast<uint16_t>(second)) << 16));
}

using Row = const int16_t*;

struct Answered {
  int count = 0;
  int64_t largest = 0;
  std::array<int16_t, FixedProjection::kSymptoms> symptom;
  std::array<int8_t, FixedProjection::kSymptoms> answer;
};

void PlainAdd(Row row, Split a, Split b, int32_t* lo, int32_t* hi) {
  for (int k = 0; k < FixedProjection::kLanes; ++k) {
    lo[k] += row[2 * k] * a.lo + row[2 * k + 1] * b.lo;
    hi[k] += row[2 * k] * a.hi + row[2 * k + 1] * b.hi;
  }
}

#if defined(__x86_64__)
void Sse2Add(Row row, Split a, Split b, int32_t* lo, int32_t* hi) {
  const __m128i l = _mm_set1_epi32(Pack(a.lo, b.lo));
  const __m128i h = _mm_set1_epi32(Pack(a.hi, b.hi));
  for (int k = 0; k < FixedProjection::kLanes; k += 4) {
    const __m128i c = _mm_load_si128(reinterpret_cast<const __m128i*>(row + 2 * k));
    auto* pl = reinterpret_cast<__m128i*>(lo + k);
    auto* ph = reinterpret_cast<__m128i*>(hi + k);
    _mm_store_si128(pl, _mm_add_epi32(_mm_load_si128(pl), _mm_madd_epi16(c, l)));
    _mm_store_si128(ph, _mm_add_epi32(_mm_load_si128(ph), _mm_madd_epi16(c, h)));
  }
}
#endif

}  // namespace

bool FixedProjection::Build(const PassageTable& passage) {
  ready_ = false;
  int largestDivisor = 0, smallestDivisor = 1 << 16;
  for (int j = 1; j <= 2 * kSymptoms; ++j) {
    const int d = std::abs(passage.Divisor(j));
    if (d == 0) return false;
    smallestDivisor = d < smallestDivisor ? d : smallestDivisor;
    largestDivisor = d > largestDivisor ? d : largestDivisor;
  }
  // The finest unit in which every weight 9 * 1000 / D stays below kMaxWeight.
  shift_ = 0;
  while (shift_ < 40 && kMaxAnswer * std::ldexp(1000.0, shift_ + 1) / smallestDivisor + 1 <
                            static_cast<double>(kMaxWeight)) {
    ++shift_;
  }
  if (shift_ < 8) return false;
  std::array<double, 2 * kSymptoms> exact;  // 1000 * 2^shift_ / D[j + 1]
  for (int j = 1; j <= 2 * kSymptoms; ++j) {
    exact[j - 1] = std::ldexp(1000.0, shift_) / passage.Divisor(j);
    step_[j - 1] = std::llround(exact[j - 1]);
  }
  for (int s = 0; s < kSymptoms; ++s) {
    for (int k = 0; k < kLanes; ++k) {
      int16_t* cell = &pairs_[(s * kLanes + k) * 2];
      cell[0] = k < kDimensions ? passage.Coefficient(2 * s + 1, k + 1) : 0;
      cell[1] = k < kDimensions ? passage.Coefficient(2 * s + 2, k + 1) : 0;
    }
  }
  // Bounds, for any answers 0..9: the 32-bit sums of each limb, and the difference from the
  // exact sum (the steps' rounding, times the weights) plus that of the sums in double
  // (well under 10^-12 of the sum of the terms' sizes for 556 terms).
  for (int k = 0; k < kDimensions; ++k) {
    double low = 0, high = 0, stepError = 0, terms = 0;
    for (int j = 1; j <= 2 * kSymptoms; ++j) {
      const double c = std::abs(passage.Coefficient(j, k + 1));
      const double e = std::abs(exact[j - 1]);
      low += c * kLimbHalf;
      high += c * (e * kMaxAnswer / (1 << kLimb) + 2);
      stepError += c * kMaxAnswer * std::abs(static_cast<double>(step_[j - 1]) - exact[j - 1]);
      terms += c * e * kMaxAnswer;
    }
    if (low >= 0x7FFFFFFF || high >= 0x7FFFFFFF) return false;
    margin_[k] = static_cast<int64_t>(std::ceil(stepError * (1 + 1e-9) + terms * 1e-12)) + 2;
  }
  ready_ = true;
  return true;
}

namespace {

// Adds the weighted coefficients of the answered symptoms to the two limbs' sums.
template <void (*Add)(Row, Split, Split, int32_t*, int32_t*)>
void Accumulate(const int16_t* pairs, const int64_t* step, const Answered& list, int32_t* lo,
                int32_t* hi) {
  for (int i = 0; i < list.count; ++i) {
    const int s = list.symptom[i];
    const int64_t a = list.answer[i];
    Add(pairs + s * FixedProjection::kLanes * 2, SplitWeight(a * step[2 * s]),
        SplitWeight((list.largest - a) * step[2 * s + 1]), lo, hi);
  }
}

#if defined(__x86_64__)
// The same with the 40 sums of each limb held in ten registers.
__attribute__((target("avx2"))) void Avx2Accumulate(const int16_t* pairs, const int64_t* step,
                                                    const Answered& list, int32_t* lo,
                                                    int32_t* hi) {
  __m256i l0 = _mm256_setzero_si256(), l1 = l0, l2 = l0, l3 = l0, l4 = l0;
  __m256i h0 = l0, h1 = l0, h2 = l0, h3 = l0, h4 = l0;
  for (int i = 0; i < list.count; ++i) {
    const int s = list.symptom[i];
    const int64_t a = list.answer[i];
    const Split first = SplitWeight(a * step[2 * s]);
    const Split second = SplitWeight((list.largest - a) * step[2 * s + 1]);
    const __m256i wl = _mm256_set1_epi32(Pack(first.lo, second.lo));
    const __m256i wh = _mm256_set1_epi32(Pack(first.hi, second.hi));
    const auto* row = reinterpret_cast<const __m256i*>(pairs + s * FixedProjection::kLanes * 2);
    __m256i c = _mm256_loadu_si256(row);
    l0 = _mm256_add_epi32(l0, _mm256_madd_epi16(c, wl));
    h0 = _mm256_add_epi32(h0, _mm256_madd_epi16(c, wh));
    c = _mm256_loadu_si256(row + 1);
    l1 = _mm256_add_epi32(l1, _mm256_madd_epi16(c, wl));
    h1 = _mm256_add_epi32(h1, _mm256_madd_epi16(c, wh));
    c = _mm256_loadu_si256(row + 2);
    l2 = _mm256_add_epi32(l2, _mm256_madd_epi16(c, wl));
    h2 = _mm256_add_epi32(h2, _mm256_madd_epi16(c, wh));
    c = _mm256_loadu_si256(row + 3);
    l3 = _mm256_add_epi32(l3, _mm256_madd_epi16(c, wl));
    h3 = _mm256_add_epi32(h3, _mm256_madd_epi16(c, wh));
    c = _mm256_loadu_si256(row + 4);
    l4 = _mm256_add_epi32(l4, _mm256_madd_epi16(c, wl));
    h4 = _mm256_add_epi32(h4, _mm256_madd_epi16(c, wh));
  }
  auto* out = reinterpret_cast<__m256i*>(lo);
  _mm256_storeu_si256(out, l0);
  _mm256_storeu_si256(out + 1, l1);
  _mm256_storeu_si256(out + 2, l2);
  _mm256_storeu_si256(out + 3, l3);
  _mm256_storeu_si256(out + 4, l4);
  out = reinterpret_cast<__m256i*>(hi);
  _mm256_storeu_si256(out, h0);
  _mm256_storeu_si256(out + 1, h1);
  _mm256_storeu_si256(out + 2, h2);
  _mm256_storeu_si256(out + 3, h3);
  _mm256_storeu_si256(out + 4, h4);
}
#endif

}  // namespace

uint64_t FixedProjection::RoundedSums(const CaseProfile& answers, int largest,
                                      std::array<int64_t, 39>& rounded) const {
  // The answered symptoms listed first, so that the sums run without a branch per symptom.
  Answered list;
  list.largest = largest;
  for (int s = 0; s < kSymptoms; ++s) {
    const int a = SignedAnswer(answers.bytes[s]);
    list.symptom[list.count] = static_cast<int16_t>(s);
    list.answer[list.count] = static_cast<int8_t>(a);
    list.count += a >= 0 ? 1 : 0;
  }
  alignas(32) int32_t lo[kLanes] = {};
  alignas(32) int32_t hi[kLanes] = {};
  const DotKernel kernel = ActiveDotKernel();
#if defined(__x86_64__)
  if (kernel == DotKernel::Avx2 || kernel == DotKernel::Avx512) {
    Avx2Accumulate(pairs_.data(), step_.data(), list, lo, hi);
  } else if (kernel == DotKernel::Sse2) {
    Accumulate<Sse2Add>(pairs_.data(), step_.data(), list, lo, hi);
  } else {
    Accumulate<PlainAdd>(pairs_.data(), step_.data(), list, lo, hi);
  }
#else
  (void)kernel;
  Accumulate<PlainAdd>(pairs_.data(), step_.data(), list, lo, hi);
#endif
  uint64_t doubtful = 0;
  const int64_t unit = int64_t{1} << shift_;
  const int64_t half = unit >> 1;
  for (int k = 0; k < kDimensions; ++k) {
    const int64_t sum = (int64_t{hi[k]} << kLimb) + lo[k];
    const int64_t below = sum >> shift_;     // floor
    const int64_t rest = sum - below * unit;  // 0 .. unit - 1
    if (rest - half <= margin_[k] && half - rest <= margin_[k]) doubtful |= uint64_t{1} << (k + 1);
    rounded[k + 1] = below + (rest > half ? 1 : 0);
  }
  return doubtful;
}

}  // namespace lisdor
