/*
 * Computes the dot products of one patient vector with the remedy slots, sixteen slots to a group,
 * and marks in a bit mask those that reach a threshold. Set fills the interleaved rows with each
 * slot's N, weight and sum of squares; Dots then reads the rows through one of four
 * interchangeable kernels, which must agree on every dot and mask bit, wrapped sums included. The
 * kernel comes from the caller or from a process-wide selection. WideDot gives the exact value
 * where 32 bits may not hold it.
 */
#include "analysis/remedy_lanes.h"

#include <atomic>

#include "analysis/score_steps.h"

#if LISDOR_X86_KERNELS
#include <immintrin.h>
#endif

namespace lisdor {

namespace {

using Pairs = decltype(RemedyLanes::pairs);

// Walks each group pair by pair, so the inner loop adds one pair's products to all sixteen lanes.
// The mask waits for the last pair, since a partial sum may pass atLeast and fall back below it.
void PlainDots(const Pairs& pairs, const ProfileVector& patient, int32_t atLeast, int32_t* dots,
               uint16_t* above) {
  for (int g = 0; g < kLaneGroups; ++g) {
    uint32_t acc[kLaneWidth] = {};
    for (int p = 0; p < kLanePairs; ++p) {
      const int32_t a = patient.words[2 * p + 1];
      const int32_t b = patient.words[2 * p + 2];
      // Group 1, pair 2 starts at (1 * 19 + 2) * 16 * 2 = 672; lane l then has its two components
      // at 2 l and 2 l + 1.
      const int16_t* row = &pairs[(g * kLanePairs + p) * kLaneWidth * 2];
      // Wrapping sums: a slot beyond the bound gets a wrong dot here, never undefined code,
      // and the caller takes the wide sum for it.
#pragma omp simd
      for (int l = 0; l < kLaneWidth; ++l) {
        // Each product is at most 2^30 in size and fits an int32_t, but two of them can reach
        // 2^31, so both are made unsigned before they are added.
        acc[l] += static_cast<uint32_t>(a * row[2 * l]) + static_cast<uint32_t>(b * row[2 * l + 1]);
      }
    }
    unsigned mask = 0;
    for (int l = 0; l < kLaneWidth; ++l) {
      dots[g * kLaneWidth + l] = static_cast<int32_t>(acc[l]);
      mask |= (static_cast<int32_t>(acc[l]) >= atLeast ? 1u : 0u) << l;
    }
    above[g] = static_cast<uint16_t>(mask);
  }
}

#if LISDOR_X86_KERNELS

// Components 2p+1 and 2p+2 of the patient, as one 32-bit word (the first in the low half).
int32_t PatientPair(const ProfileVector& patient, int p) {
  // Through uint16_t first: the sign extension of a negative low component would otherwise
  // overwrite the upper half. Components -1 and 2 give 0x0002FFFF.
  const auto lo = static_cast<uint16_t>(patient.words[2 * p + 1]);
  const auto hi = static_cast<uint16_t>(patient.words[2 * p + 2]);
  return static_cast<int32_t>(static_cast<uint32_t>(lo) | (static_cast<uint32_t>(hi) << 16));
}

void Sse2Dots(const Pairs& pairs, const ProfileVector& patient, int32_t atLeast, int32_t* dots,
              uint16_t* above) {
  // SSE2 compares 32-bit integers for greater, not for greater or equal, so the bound is lowered
  // by one: above 99 stands for 100 or more. This needs atLeast above the smallest int32_t.
  const __m128i below = _mm_set1_epi32(atLeast - 1);
  __m128i pp[kLanePairs];
  for (int p = 0; p < kLanePairs; ++p) pp[p] = _mm_set1_epi32(PatientPair(patient, p));
  for (int g = 0; g < kLaneGroups; ++g) {
    unsigned mask = 0;
    for (int q = 0; q < 4; ++q) {
      __m128i acc = _mm_setzero_si128();
      for (int p = 0; p < kLanePairs; ++p) {
        // Quarter q covers lanes 4 q to 4 q + 3, eight int16 or 16 bytes, so each address stays a
        // multiple of 16 as the aligned load requires.
        const auto* row = reinterpret_cast<const __m128i*>(
            &pairs[((g * kLanePairs + p) * kLaneWidth + 4 * q) * 2]);
        acc = _mm_add_epi32(acc, _mm_madd_epi16(pp[p], _mm_load_si128(row)));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dots + g * kLaneWidth + 4 * q), acc);
      const int bits = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(acc, below)));
      mask |= static_cast<unsigned>(bits) << (4 * q);
    }
    above[g] = static_cast<uint16_t>(mask);
  }
}

// sum += the multiply-add of the patient's pair and a row, written as the two instructions:
// from intrinsics GCC 12 makes all ten products of a step first, then spills sums to the
// stack or copies each one from register to register.
__attribute__((target("avx2"))) inline void Avx2Add(__m256i& sum, __m256i pair, const __m256i* row) {
  __m256i product;
  asm("vpmaddwd %[row], %[pair], %[product]\n\t"
      "vpaddd %[product], %[sum], %[sum]"
      : [sum] "+x"(sum), [product] "=&x"(product)
      : [pair] "x"(pair), [row] "m"(*row));
}

// The sixteen dots of a group and the bits of those above below.
__attribute__((target("avx2"))) inline void Avx2Store(__m256i low, __m256i high, __m256i below,
                                                      int32_t* dots, uint16_t* above) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dots), low);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(dots + 8), high);
  const int lowBits = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(low, below)));
  const int highBits = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(high, below)));
  *above =
      static_cast<uint16_t>(static_cast<unsigned>(lowBits) | (static_cast<unsigned>(highBits) << 8));
}

// Five groups (80 slots) a pass: the ten sums stay in registers and each pair of the
// patient is broadcast once for the ten multiply-adds that use it.
__attribute__((target("avx2"))) void Avx2Dots(const Pairs& pairs, const ProfileVector& patient,
                                              int32_t atLeast, int32_t* dots, uint16_t* above) {
  constexpr int kGroupsAPass = 5;
  // A remainder would send the last pass beyond the end of pairs, dots and above; 25 groups make
  // exactly five passes.
  static_assert(kLaneGroups % kGroupsAPass == 0);
  constexpr int kGroupStep = kLanePairs * kLaneWidth * 2;  // int16 from one group to the next
  alignas(32) int32_t patientPairs[kLanePairs];
  for (int p = 0; p < kLanePairs; ++p) patientPairs[p] = PatientPair(patient, p);
  const __m256i below = _mm256_set1_epi32(atLeast - 1);
  for (int g = 0; g < kLaneGroups; g += kGroupsAPass) {
    const int16_t* base = &pairs[g * kGroupStep];
    // Sum a holds lanes 0 to 7 of its group, b lanes 8 to 15. With the broadcast pair and the
    // product, the inner loop needs twelve of the sixteen ymm registers.
    __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0, a4 = a0;
    __m256i b0 = a0, b1 = a0, b2 = a0, b3 = a0, b4 = a0;
    for (int p = 0; p < kLanePairs; ++p) {
      const __m256i pp = _mm256_set1_epi32(patientPairs[p]);
      const auto* row = reinterpret_cast<const __m256i*>(base + p * kLaneWidth * 2);
      constexpr int kNext = kGroupStep / 16;  // __m256i from one group to the next
      Avx2Add(a0, pp, row);
      Avx2Add(b0, pp, row + 1);
      Avx2Add(a1, pp, row + kNext);
      Avx2Add(b1, pp, row + kNext + 1);
      Avx2Add(a2, pp, row + 2 * kNext);
      Avx2Add(b2, pp, row + 2 * kNext + 1);
      Avx2Add(a3, pp, row + 3 * kNext);
      Avx2Add(b3, pp, row + 3 * kNext + 1);
      Avx2Add(a4, pp, row + 4 * kNext);
      Avx2Add(b4, pp, row + 4 * kNext + 1);
    }
    Avx2Store(a0, b0, below, dots + g * kLaneWidth, above + g);
    Avx2Store(a1, b1, below, dots + (g + 1) * kLaneWidth, above + g + 1);
    Avx2Store(a2, b2, below, dots + (g + 2) * kLaneWidth, above + g + 2);
    Avx2Store(a3, b3, below, dots + (g + 3) * kLaneWidth, above + g + 3);
    Avx2Store(a4, b4, below, dots + (g + 4) * kLaneWidth, above + g + 4);
  }
}

__attribute__((target("avx512f,avx512bw"))) void Avx512Dots(const Pairs& pairs,
                                                            const ProfileVector& patient,
                                                            int32_t atLeast, int32_t* dots,
                                                            uint16_t* above) {
  // AVX-512 has a greater-or-equal comparison that yields the sixteen mask bits directly, so the
  // bound is used as it is.
  const __m512i least = _mm512_set1_epi32(atLeast);
  __m512i pp[kLanePairs];
  for (int p = 0; p < kLanePairs; ++p) pp[p] = _mm512_set1_epi32(PatientPair(patient, p));
  for (int g = 0; g < kLaneGroups; ++g) {
    __m512i acc = _mm512_setzero_si512();
    for (int p = 0; p < kLanePairs; ++p) {
      // A row is 64 bytes, and this load faults on an address that is not a multiple of 64: the
      // alignas of pairs must hold wherever a RemedyLanes is placed.
      const __m512i row = _mm512_load_si512(&pairs[(g * kLanePairs + p) * kLaneWidth * 2]);
      acc = _mm512_add_epi32(acc, _mm512_madd_epi16(pp[p], row));
    }
    _mm512_storeu_si512(dots + g * kLaneWidth, acc);
    above[g] = _mm512_cmpge_epi32_mask(acc, least);
  }
}

#endif

}  // namespace

const char* DotKernelName(DotKernel k) {
  switch (k) {
    case DotKernel::Sse2: return "sse2";
    case DotKernel::Avx2: return "avx2";
    case DotKernel::Avx512: return "avx512bw";
    case DotKernel::Plain: break;
  }
  return "plain";
}

bool Supports(DotKernel k) {
#if LISDOR_X86_KERNELS
  __builtin_cpu_init();  // also when called before the constructors of the program ran
  switch (k) {
    case DotKernel::Avx512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    case DotKernel::Avx2: return __builtin_cpu_supports("avx2");
    case DotKernel::Sse2:
    case DotKernel::Plain: return true;
  }
  return false;
#else
  return k == DotKernel::Plain;
#endif
}

DotKernel BestDotKernel() {
  static const DotKernel best = [] {
    for (DotKernel k : {DotKernel::Avx512, DotKernel::Avx2, DotKernel::Sse2}) {
      if (Supports(k)) return k;
    }
    return DotKernel::Plain;
  }();
  return best;
}

namespace {
std::atomic<int> selected{-1};  // -1: the best one
}  // namespace

DotKernel ActiveDotKernel() {
  const int k = selected.load(std::memory_order_relaxed);
  return k < 0 ? BestDotKernel() : static_cast<DotKernel>(k);
}

// An unsupported kernel selects Plain rather than the best one, and no value passed here brings
// back the automatic choice of -1.
void SelectDotKernel(DotKernel k) {
  selected.store(static_cast<int>(Supports(k) ? k : DotKernel::Plain), std::memory_order_relaxed);
}

// Slots count from 1: slot 18 goes to group 1, lane 1. The slot is not checked, so it must lie in
// 1..kLaneSlots.
void RemedyLanes::Set(int slot, const ProfileVector& v) {
  const int g = (slot - 1) / kLaneWidth;
  const int l = (slot - 1) % kLaneWidth;
  for (int p = 0; p < kLanePairs; ++p) {
    int16_t* cell = &pairs[((g * kLanePairs + p) * kLaneWidth + l) * 2];
    cell[0] = v.words[2 * p + 1];
    cell[1] = v.words[2 * p + 2];
  }
  n[slot] = v.N();
  weight[slot] = static_cast<int16_t>(ScoreWeight(v.N()));
  squares[slot] = SquareSum(v);
  // Not lowered when a slot is overwritten with a smaller vector, so it stays an upper bound
  // rather than the exact maximum.
  if (squares[slot] > mostSquares) mostSquares = squares[slot];
}

void RemedyLanes::Dots(const ProfileVector& patient, int32_t atLeast, int32_t* dots,
                       uint16_t* above, DotKernel kernel) const {
  // Instructions the processor lacks would stop the program, so even a kernel named by the caller
  // is checked.
  if (!Supports(kernel)) kernel = DotKernel::Plain;
  switch (kernel) {
#if LISDOR_X86_KERNELS
    case DotKernel::Avx512: return Avx512Dots(pairs, patient, atLeast, dots, above);
    case DotKernel::Avx2: return Avx2Dots(pairs, patient, atLeast, dots, above);
    case DotKernel::Sse2: return Sse2Dots(pairs, patient, atLeast, dots, above);
#endif
    default: return PlainDots(pairs, patient, atLeast, dots, above);
  }
}

// Each pair of squares summed in 32 bits first (at most 2^31, unsigned), as a 16-bit
// multiply-add makes them.
uint64_t SquareSum(const ProfileVector& v) {
  uint64_t q = 0;
#pragma omp simd reduction(+ : q)
  for (int p = 0; p < kLanePairs; ++p) {
    const int32_t a = v.words[2 * p + 1], b = v.words[2 * p + 2];
    q += static_cast<uint32_t>(a * a) + static_cast<uint32_t>(b * b);
  }
  return q;
}

int64_t WideDot(const ProfileVector& a, const ProfileVector& b) {
  int64_t dot = 0;
#pragma omp simd reduction(+ : dot)
  // One factor is widened before the multiply, so product and sum are 64-bit; 38 products of up to
  // 2^30 stay below 2^36.
  for (int i = 1; i <= 38; ++i) dot += static_cast<int64_t>(a.words[i]) * b.words[i];
  return dot;
}

}  // namespace lisdor
