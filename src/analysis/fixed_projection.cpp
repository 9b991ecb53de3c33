#include "analysis/fixed_projection.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "analysis/remedy_data.h"
#include "analysis/remedy_lanes.h"
#include "analysis/set_bits.h"

#if LISDOR_X86_KERNELS
#include <immintrin.h>
#endif

namespace lisdor {

namespace {

constexpr int kLimb = 15;  // a weight splits into a high part and 15 low bits
// A weight (answer times step) stays below this, so that its high part fits 16 bits.
constexpr int64_t kMaxWeight = (int64_t{1} << 30) - (int64_t{1} << 16);
constexpr int kMaxAnswer = 9;

// The answered symptoms (numbered from 0), listed so that the sums run without a branch per
// symptom, and the two weights of every symptom split for the 16-bit multiplies.
struct Answered {
  int count = 0;
  std::array<int16_t, FixedProjection::kSymptoms + 8> symptom;  // room for a last group of 8
  // For symptom s: the low parts of its two weights as one word (the answer's first), and
  // the high parts; a weight f is lo + hi * 2^15 with lo in 0..2^15-1.
  std::array<int32_t, FixedProjection::kSymptoms> low;
  std::array<int32_t, FixedProjection::kSymptoms> high;

  void Weights(int s, int32_t& l, int32_t& h) const {
    l = low[s];
    h = high[s];
  }
};

// The split weights of every symptom, eight symptoms an instruction where the processor has
// vectors: the answer a times the step of its feature and largest - a times the step of the
// complement, each below 2^30, as their low 15 bits and the rest. A symptom not answered gets
// meaningless words (wrapped unsigned products), never read.
[[gnu::always_inline]] inline void SplitWeights(const uint8_t* answers, int largest,
                                                const int32_t* answerStep,
                                                const int32_t* complementStep, Answered& list) {
  constexpr uint32_t kLowBits = (uint32_t{1} << kLimb) - 1;
  const auto top = static_cast<uint32_t>(largest);
#pragma omp simd
  for (int s = 0; s < FixedProjection::kSymptoms; ++s) {
    const uint32_t a = answers[s];
    const uint32_t first = a * static_cast<uint32_t>(answerStep[s]);
    const uint32_t second = (top - a) * static_cast<uint32_t>(complementStep[s]);
    list.low[s] = static_cast<int32_t>((first & kLowBits) | ((second & kLowBits) << 16));
    list.high[s] = static_cast<int32_t>(((first >> kLimb) & 0xFFFFu) | (second >> kLimb << 16));
  }
}

#if LISDOR_X86_KERNELS
// The same in AVX2 instructions, eight symptoms a step (the last step overlaps the one before).
__attribute__((target("avx2"))) void Avx2SplitWeights(const uint8_t* answers, int largest,
                                                      const int32_t* answerStep,
                                                      const int32_t* complementStep,
                                                      Answered& list) {
  const __m256i top = _mm256_set1_epi32(largest);
  const __m256i lowBits = _mm256_set1_epi32((1 << kLimb) - 1);
  for (int step = 0; step < FixedProjection::kSymptoms; step += 8) {
    const int s = step + 8 <= FixedProjection::kSymptoms ? step : FixedProjection::kSymptoms - 8;
    const __m256i a = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(answers + s)));
    const __m256i first = _mm256_mullo_epi32(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(answerStep + s)));
    const __m256i second = _mm256_mullo_epi32(_mm256_sub_epi32(top, a),
                                              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(complementStep + s)));
    const __m256i low = _mm256_blend_epi16(_mm256_and_si256(first, lowBits),
                                           _mm256_slli_epi32(_mm256_and_si256(second, lowBits), 16), 0xAA);
    const __m256i high = _mm256_blend_epi16(_mm256_srli_epi32(first, kLimb),
                                            _mm256_slli_epi32(_mm256_srli_epi32(second, kLimb), 16), 0xAA);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(&list.low[s]), low);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(&list.high[s]), high);
  }
}
#endif

// The two limbs' sums of the answered symptoms, 16-bit coefficients times 16-bit parts of
// the weights, one pair of features a multiply-add.
void PlainAccumulate(const int8_t* pairs, const Answered& list, int32_t* lo, int32_t* hi) {
  std::fill_n(lo, FixedProjection::kLanes, 0);
  std::fill_n(hi, FixedProjection::kLanes, 0);
  for (int i = 0; i < list.count; ++i) {
    const int s = list.symptom[i];
    int32_t low, high;
    list.Weights(s, low, high);
    const int32_t l1 = static_cast<int16_t>(low & 0xFFFF), l2 = low >> 16;
    const int32_t h1 = static_cast<int16_t>(high & 0xFFFF), h2 = high >> 16;
    // The row widened first, in its own loop, then the products on 16-bit coefficients.
    const int8_t* bytes = pairs + s * FixedProjection::kLanes * 2;
    alignas(16) int16_t row[FixedProjection::kLanes * 2];
#pragma omp simd
    for (int k = 0; k < FixedProjection::kLanes * 2; ++k) row[k] = bytes[k];
#pragma omp simd
    for (int k = 0; k < FixedProjection::kLanes; ++k) {
      lo[k] += row[2 * k] * l1 + row[2 * k + 1] * l2;
      hi[k] += row[2 * k] * h1 + row[2 * k + 1] * h2;
    }
  }
}

#if LISDOR_X86_KERNELS
// The coefficients are widened to 16 bits by unpacking each byte into the high half of a
// word and shifting it back with its sign (SSE2 has no sign extension of bytes).
void Sse2Accumulate(const int8_t* pairs, const Answered& list, int32_t* lo, int32_t* hi) {
  std::fill_n(lo, FixedProjection::kLanes, 0);
  std::fill_n(hi, FixedProjection::kLanes, 0);
  for (int i = 0; i < list.count; ++i) {
    const int s = list.symptom[i];
    int32_t low, high;
    list.Weights(s, low, high);
    const __m128i l = _mm_set1_epi32(low);
    const __m128i h = _mm_set1_epi32(high);
    const int8_t* row = pairs + s * FixedProjection::kLanes * 2;
    for (int k = 0; k < FixedProjection::kLanes; k += 8) {
      const __m128i bytes = _mm_load_si128(reinterpret_cast<const __m128i*>(row + 2 * k));
      const __m128i c[2] = {_mm_srai_epi16(_mm_unpacklo_epi8(bytes, bytes), 8),
                            _mm_srai_epi16(_mm_unpackhi_epi8(bytes, bytes), 8)};
      for (int half = 0; half < 2; ++half) {
        auto* pl = reinterpret_cast<__m128i*>(lo + k + 4 * half);
        auto* ph = reinterpret_cast<__m128i*>(hi + k + 4 * half);
        _mm_store_si128(pl, _mm_add_epi32(_mm_load_si128(pl), _mm_madd_epi16(c[half], l)));
        _mm_store_si128(ph, _mm_add_epi32(_mm_load_si128(ph), _mm_madd_epi16(c[half], h)));
      }
    }
  }
}

// The same with the 40 sums of each limb held in five registers, the coefficients widened
// from bytes as they are loaded.
__attribute__((target("avx2"))) void Avx2Accumulate(const int8_t* pairs, const Answered& list,
                                                    int32_t* lo, int32_t* hi) {
  __m256i l0 = _mm256_setzero_si256(), l1 = l0, l2 = l0, l3 = l0, l4 = l0;
  __m256i h0 = l0, h1 = l0, h2 = l0, h3 = l0, h4 = l0;
  for (int i = 0; i < list.count; ++i) {
    const int s = list.symptom[i];
    int32_t low, high;
    list.Weights(s, low, high);
    const __m256i wl = _mm256_set1_epi32(low);
    const __m256i wh = _mm256_set1_epi32(high);
    const auto* row = reinterpret_cast<const __m128i*>(pairs + s * FixedProjection::kLanes * 2);
    __m256i c = _mm256_cvtepi8_epi16(_mm_loadu_si128(row));
    l0 = _mm256_add_epi32(l0, _mm256_madd_epi16(c, wl));
    h0 = _mm256_add_epi32(h0, _mm256_madd_epi16(c, wh));
    c = _mm256_cvtepi8_epi16(_mm_loadu_si128(row + 1));
    l1 = _mm256_add_epi32(l1, _mm256_madd_epi16(c, wl));
    h1 = _mm256_add_epi32(h1, _mm256_madd_epi16(c, wh));
    c = _mm256_cvtepi8_epi16(_mm_loadu_si128(row + 2));
    l2 = _mm256_add_epi32(l2, _mm256_madd_epi16(c, wl));
    h2 = _mm256_add_epi32(h2, _mm256_madd_epi16(c, wh));
    c = _mm256_cvtepi8_epi16(_mm_loadu_si128(row + 3));
    l3 = _mm256_add_epi32(l3, _mm256_madd_epi16(c, wl));
    h3 = _mm256_add_epi32(h3, _mm256_madd_epi16(c, wh));
    c = _mm256_cvtepi8_epi16(_mm_loadu_si128(row + 4));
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

// The same with 32 sums of each limb in a 512-bit register and 8 in a 256-bit one.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void Avx512Accumulate(const int8_t* pairs,
                                                                           const Answered& list,
                                                                           int32_t* lo,
                                                                           int32_t* hi) {
  __m512i l0 = _mm512_setzero_si512(), l1 = l0, h0 = l0, h1 = l0;
  __m256i l2 = _mm256_setzero_si256(), h2 = l2;
  for (int i = 0; i < list.count; ++i) {
    const int s = list.symptom[i];
    int32_t low, high;
    list.Weights(s, low, high);
    const __m512i wl = _mm512_set1_epi32(low);
    const __m512i wh = _mm512_set1_epi32(high);
    const int8_t* row = pairs + s * FixedProjection::kLanes * 2;
    __m512i c = _mm512_cvtepi8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row)));
    l0 = _mm512_add_epi32(l0, _mm512_madd_epi16(c, wl));
    h0 = _mm512_add_epi32(h0, _mm512_madd_epi16(c, wh));
    c = _mm512_cvtepi8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + 32)));
    l1 = _mm512_add_epi32(l1, _mm512_madd_epi16(c, wl));
    h1 = _mm512_add_epi32(h1, _mm512_madd_epi16(c, wh));
    const __m256i d = _mm256_cvtepi8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 64)));
    l2 = _mm256_add_epi32(l2, _mm256_madd_epi16(d, _mm256_set1_epi32(low)));
    h2 = _mm256_add_epi32(h2, _mm256_madd_epi16(d, _mm256_set1_epi32(high)));
  }
  _mm512_storeu_si512(lo, l0);
  _mm512_storeu_si512(lo + 16, l1);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(lo + 32), l2);
  _mm512_storeu_si512(hi, h0);
  _mm512_storeu_si512(hi + 16, h1);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(hi + 32), h2);
}

// The rounding of the sums, eight components an instruction in 32 bits. With sum =
// hi 2^15 + lo, shift >= 15 and H = hi + floor(lo / 2^15): floor(sum / 2^shift) =
// floor(H / 2^(shift - 15)), and the rest is (H mod 2^(shift - 15)) 2^15 + (lo mod 2^15),
// below 2^30 (the table's bounds, checked when it was built, keep H within 32 bits).
// rounded[k] for components k = 1..38; returns the doubtful bits as the 64-bit rounding does.
__attribute__((target("avx2"))) uint64_t Avx2Round(const int32_t* lo, const int32_t* hi,
                                                   int shift, const int32_t* margin,
                                                   std::array<int64_t, 39>& rounded) {
  const __m128i count = _mm_cvtsi32_si128(shift - kLimb);
  const __m256i restMask = _mm256_set1_epi32((int32_t{1} << (shift - kLimb)) - 1);
  const __m256i lowBits = _mm256_set1_epi32((int32_t{1} << kLimb) - 1);
  const __m256i half = _mm256_set1_epi32(int32_t{1} << (shift - 1));
  const __m256i zero = _mm256_setzero_si256();
  uint64_t doubtful = 0;
  for (int k = 0; k < FixedProjection::kLanes; k += 8) {
    const __m256i l = _mm256_load_si256(reinterpret_cast<const __m256i*>(lo + k));
    const __m256i h = _mm256_load_si256(reinterpret_cast<const __m256i*>(hi + k));
    const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(margin + k));
    const __m256i whole = _mm256_add_epi32(h, _mm256_srai_epi32(l, kLimb));
    const __m256i rest = _mm256_or_si256(_mm256_slli_epi32(_mm256_and_si256(whole, restMask), kLimb),
                                         _mm256_and_si256(l, lowBits));
    // rounded = floor + (rest > half); doubtful when 0 <= rest - half + margin <= 2 margin.
    const __m256i value =
        _mm256_sub_epi32(_mm256_sra_epi32(whole, count), _mm256_cmpgt_epi32(rest, half));
    const __m256i x = _mm256_add_epi32(_mm256_sub_epi32(rest, half), m);
    const __m256i far = _mm256_or_si256(_mm256_cmpgt_epi32(zero, x),
                                        _mm256_cmpgt_epi32(x, _mm256_add_epi32(m, m)));
    const auto near = static_cast<unsigned>(~_mm256_movemask_ps(_mm256_castsi256_ps(far)) & 0xFF);
    doubtful |= uint64_t{near} << k;
    int64_t* out = rounded.data() + 1 + k;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_cvtepi32_epi64(_mm256_castsi256_si128(value)));
    const __m256i upper = _mm256_cvtepi32_epi64(_mm256_extracti128_si256(value, 1));
    if (k + 8 <= kDimensions) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 4), upper);
    } else {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm256_castsi256_si128(upper));
    }
  }
  static_assert(kDimensions % 8 == 6 && FixedProjection::kLanes == kDimensions + 2);
  return (doubtful & ((uint64_t{1} << kDimensions) - 1)) << 1;
}
#endif

}  // namespace

bool FixedProjection::Build(const PassageTable& passage) {
  ready_ = false;
  int smallestDivisor = 1 << 16;
  for (int j = 1; j <= 2 * kSymptoms; ++j) {
    const int d = std::abs(passage.Divisor(j));
    if (d == 0) return false;
    smallestDivisor = d < smallestDivisor ? d : smallestDivisor;
  }
  // The finest unit in which every weight 9 * round(1000 / D) stays below kMaxWeight.
  shift_ = 0;
  while (shift_ < 40 && kMaxAnswer * (std::ldexp(1000.0, shift_ + 1) / smallestDivisor + 1) <
                            static_cast<double>(kMaxWeight)) {
    ++shift_;
  }
  if (shift_ < 8) return false;
  std::array<double, 2 * kSymptoms> exact;  // 1000 * 2^shift_ / D[j + 1]
  std::array<int64_t, 2 * kSymptoms> step;  // exact, rounded
  for (int j = 1; j <= 2 * kSymptoms; ++j) {
    exact[j - 1] = std::ldexp(1000.0, shift_) / passage.Divisor(j);
    step[j - 1] = std::llround(exact[j - 1]);
  }
  for (int s = 0; s < kSymptoms; ++s) {
    answerStep_[s] = static_cast<int32_t>(step[2 * s]);
    complementStep_[s] = static_cast<int32_t>(step[2 * s + 1]);
  }
  for (int s = 0; s < kSymptoms; ++s) {
    for (int k = 0; k < kLanes; ++k) {
      int8_t* cell = &pairs_[(s * kLanes + k) * 2];
      cell[0] = k < kDimensions ? passage.Coefficient(2 * s + 1, k + 1) : 0;
      cell[1] = k < kDimensions ? passage.Coefficient(2 * s + 2, k + 1) : 0;
    }
  }
  // Bounds, for any answers 0..9: the 32-bit sums of each limb, and the difference from the
  // exact sum (the steps' rounding, times the weights) plus that of the sums in double
  // (well under 10^-12 of the sum of the terms' sizes for 556 terms).
  std::array<int64_t, kDimensions> sizes{};  // sum of |c|
  std::array<double, kDimensions> terms{};   // sum of |c| |exact| (in units, per unit of w)
  std::array<double, kDimensions> errors{};  // sum of |c| |step - exact|
  for (int j = 1; j <= 2 * kSymptoms; ++j) {
    const double e = std::abs(exact[j - 1]);
    const double error = std::abs(static_cast<double>(step[j - 1]) - exact[j - 1]);
    const uint8_t* coefficients = &passage.bytes[(j - 1) * kPassageRecordSize + 6];
#pragma omp simd
    for (int k = 0; k < kDimensions; ++k) {
      const int c = static_cast<int8_t>(coefficients[k]);
      const int size = c < 0 ? -c : c;
      sizes[k] += size;
      terms[k] += size * e;
      errors[k] += size * error;
    }
  }
  narrow_ = shift_ >= kLimb && shift_ <= 30;
  for (int k = 0; k < kDimensions; ++k) {
    // A low part is below 2^15, a high part below |w step| / 2^15 + 2.
    const double low = static_cast<double>(sizes[k]) * (1 << kLimb);
    const double high = terms[k] * kMaxAnswer / (1 << kLimb) + 2.0 * static_cast<double>(sizes[k]);
    if (low >= 0x7FFFFFFF || high >= 0x7FFFFFFF) return false;
    margin_[k] =
        static_cast<int64_t>(std::ceil(kMaxAnswer * (errors[k] * (1 + 1e-9) + terms[k] * 1e-12))) +
        2;
    // The 32-bit rounding adds the low sum's top to the high sum, and works on the rest and
    // its bounds up to 2^30 + 2^29.
    narrow_ = narrow_ && high + low / (1 << kLimb) + 1 < 0x7FFFFFFF && margin_[k] < (1 << 29);
    narrowMargin_[k] = narrow_ ? static_cast<int32_t>(margin_[k]) : 0;
  }
  ready_ = true;
  return true;
}

namespace {

// Lists the answered symptoms (their byte below 128) and returns the largest answer (at
// least 0). Inlined into the callers built for AVX2 too.
[[gnu::always_inline]] inline int ListAnswered(const CaseProfile& answers, Answered& list) {
  int8_t top = 0;  // bytes of 128 or more, negative as signed bytes, are not answered
#pragma omp simd reduction(max : top)
  for (int s = 0; s < FixedProjection::kSymptoms; ++s) {
    const auto a = static_cast<int8_t>(answers.bytes[s]);
    top = a > top ? a : top;
  }
  // Eight symptoms at a time (bytes read as one little-endian word): a bit for each one
  // answered, listed from the table of the places of a byte's bits.
  const BytePlaces& places = TheBytePlaces();
  for (int s = 0; s < FixedProjection::kSymptoms && std::endian::native != std::endian::little;
       ++s) {
    list.symptom[list.count] = static_cast<int16_t>(s);
    list.count += SignedAnswer(answers.bytes[s]) >= 0 ? 1 : 0;
  }
  for (int s = 0; s < FixedProjection::kSymptoms && std::endian::native == std::endian::little;
       s += 8) {
    uint64_t group = ~uint64_t{0};  // beyond the last symptom: not answered
    if (s + 8 <= FixedProjection::kSymptoms) {
      std::memcpy(&group, &answers.bytes[s], 8);
    } else {
      std::memcpy(&group, &answers.bytes[s], FixedProjection::kSymptoms % 8);
    }
    const uint64_t answeredTops = ~group & 0x8080808080808080u;
    const auto bits = static_cast<unsigned>(((answeredTops >> 7) * 0x0102040810204080u) >> 56);
    list.count = AppendSetBits(places, bits, s, list.symptom.data(), list.count);
  }
  return top;
}

#if LISDOR_X86_KERNELS
// The same, 32 symptoms an instruction: the bits of the answered ones from the bytes' signs.
// The count is kept in a register and grown by population counts, so that no load of a
// count follows the stores of the places.
__attribute__((target("avx2,popcnt"))) int Avx2ListAnswered(const CaseProfile& answers,
                                                            Answered& list) {
  static_assert(FixedProjection::kSymptoms > 256 && FixedProjection::kSymptoms <= 288);
  const uint8_t* bytes = answers.bytes.data();
  const BytePlaces& places = TheBytePlaces();
  __m256i top = _mm256_setzero_si256();
  int count = 0;
  int16_t* out = list.symptom.data();
  for (int s = 0; s < FixedProjection::kSymptoms; s += 32) {
    // The last block is read from 32 bytes before the end, its first bytes left out.
    const int from = s + 32 <= FixedProjection::kSymptoms ? s : FixedProjection::kSymptoms - 32;
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + from));
    top = _mm256_max_epi8(top, block);
    const auto bits = static_cast<uint32_t>(~_mm256_movemask_epi8(block)) >> (s - from);
    for (int b = 0; b < 4; ++b) {
      const unsigned byte = (bits >> (8 * b)) & 0xFFu;
      const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(places.at[byte].data()));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count),
                       _mm_add_epi16(at, _mm_set1_epi16(static_cast<int16_t>(s + 8 * b))));
      count += _mm_popcnt_u32(byte);
    }
  }
  list.count = count;
  __m128i m = _mm_max_epi8(_mm256_castsi256_si128(top), _mm256_extracti128_si256(top, 1));
  m = _mm_max_epi8(m, _mm_srli_si128(m, 8));
  m = _mm_max_epi8(m, _mm_srli_si128(m, 4));
  m = _mm_max_epi8(m, _mm_srli_si128(m, 2));
  m = _mm_max_epi8(m, _mm_srli_si128(m, 1));
  return static_cast<int8_t>(_mm_cvtsi128_si32(m));
}
#endif

// What RoundedSums reads of the projection.
struct Tables {
  const int8_t* pairs;
  const int32_t* answerStep;
  const int32_t* complementStep;
  int shift;
  const int64_t* margin;
  const int32_t* narrowMargin;  // null when the sums are rounded in 64 bits only
};

// The work of RoundedSums. On x86-64 also built for AVX2 (the listing, the weights, the
// 64-bit compares and shifts), chosen at load time.
#if LISDOR_X86_KERNELS
__attribute__((target_clones("avx2", "default")))
#endif
uint64_t
SumsAndDoubts(const Tables& tables, const CaseProfile& answers, std::array<int64_t, 39>& rounded,
              int& largest, int& answered, std::array<int64_t, 39>* units, int least) {
  const int8_t* pairs = tables.pairs;
  const int shift = tables.shift;
  Answered list;
  const DotKernel kernel = ActiveDotKernel();
#if LISDOR_X86_KERNELS
  const bool avx2 = WithAvx2(kernel);
  const int top = avx2 ? Avx2ListAnswered(answers, list) : ListAnswered(answers, list);
#else
  const int top = ListAnswered(answers, list);
#endif
  largest = top;
  answered = list.count;
  if (answered < least) return 0;
  if (top > kMaxAnswer) return ~uint64_t{0} << 1;
#if LISDOR_X86_KERNELS
  if (avx2) {
    Avx2SplitWeights(answers.bytes.data(), top, tables.answerStep, tables.complementStep, list);
  } else {
    SplitWeights(answers.bytes.data(), top, tables.answerStep, tables.complementStep, list);
  }
#else
  SplitWeights(answers.bytes.data(), top, tables.answerStep, tables.complementStep, list);
#endif
  alignas(64) int32_t lo[FixedProjection::kLanes];
  alignas(64) int32_t hi[FixedProjection::kLanes];
  switch (kernel) {
#if LISDOR_X86_KERNELS
    case DotKernel::Avx512:
      Avx512Accumulate(pairs, list, lo, hi);
      break;
    case DotKernel::Avx2:
      Avx2Accumulate(pairs, list, lo, hi);
      break;
    case DotKernel::Sse2:
      Sse2Accumulate(pairs, list, lo, hi);
      break;
#endif
    default:
      PlainAccumulate(pairs, list, lo, hi);
      break;
  }
  if (units != nullptr) {
    for (int k = 0; k < kDimensions; ++k) (*units)[k + 1] = (int64_t{hi[k]} << kLimb) + lo[k];
  }
#if LISDOR_X86_KERNELS
  if (avx2 && tables.narrowMargin != nullptr) {
    return Avx2Round(lo, hi, shift, tables.narrowMargin, rounded);
  }
#endif
  const int64_t* margin = tables.margin;
  // floor(sum / 2^shift) and the rest, from the shift and a mask; a component is doubtful
  // when |rest - half| <= margin, that is 0 <= rest - half + margin <= 2 margin (unsigned).
  // The bits are gathered from the last component down, without a branch.
  const int64_t mask = (int64_t{1} << shift) - 1;
  const int64_t half = (mask + 1) >> 1;
  uint64_t doubtful = 0;
  for (int k = kDimensions - 1; k >= 0; --k) {
    const int64_t sum = (int64_t{hi[k]} << kLimb) + lo[k];
    const int64_t rest = sum & mask;
    const uint64_t near =
        static_cast<uint64_t>(rest - half + margin[k]) <= static_cast<uint64_t>(2 * margin[k]);
    doubtful = (doubtful << 1) | (near ? 1 : 0);
    rounded[k + 1] = (sum >> shift) + (rest > half ? 1 : 0);
  }
  return doubtful << 1;
}

}  // namespace

uint64_t FixedProjection::RoundedSums(const CaseProfile& answers, std::array<int64_t, 39>& rounded,
                                      int& largest, int& answered,
                                      std::array<int64_t, 39>* units, int least) const {
  const Tables tables{pairs_.data(),  answerStep_.data(), complementStep_.data(),
                      shift_,         margin_.data(),     narrow_ ? narrowMargin_.data() : nullptr};
  return SumsAndDoubts(tables, answers, rounded, largest, answered, units, least);
}

}  // namespace lisdor
