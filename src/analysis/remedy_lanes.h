#pragma once
// The remedies' vectors laid out for the comparison: components in pairs, sixteen remedies
// side by side, so that one pass of 16-bit multiplies with 32-bit sums gives the dot
// products of a patient with sixteen remedies at once. Also each remedy's N, the score weight
// of its N, and the sum of the squares of its components, which tells whether a 32-bit dot
// can overflow.

#include <array>
#include <cstdint>

#include "analysis/profile_vector.h"

// The x86-64 kernels are built there unless LISDOR_PLAIN_ONLY is defined (which builds the
// portable code alone, as on other processors).
#if defined(__x86_64__) && !defined(LISDOR_PLAIN_ONLY)
#define LISDOR_X86_KERNELS 1
#else
#define LISDOR_X86_KERNELS 0
#endif

namespace lisdor {

inline constexpr int kLaneSlots = 400;  // the slots of the remedy table
inline constexpr int kLaneWidth = 16;
inline constexpr int kLaneGroups = kLaneSlots / kLaneWidth;
inline constexpr int kLanePairs = 19;  // 38 components

// The code that computes the dot products, chosen at run time from what the processor offers;
// Plain is the portable form, used everywhere else.
enum class DotKernel { Plain, Sse2, Avx2, Avx512 };

const char* DotKernelName(DotKernel k);
// The best kernel the processor runs, and whether it runs a given one.
DotKernel BestDotKernel();
bool Supports(DotKernel k);
// The kernel the comparisons use: the best one, unless another was selected (to measure or
// test it); one the processor does not run selects Plain.
DotKernel ActiveDotKernel();
void SelectDotKernel(DotKernel k);
// Whether the kernel's comparison also takes the AVX2 forms of the other steps (the
// projection, its rounding and finish): AVX2 and AVX-512, whose processors have AVX2.
inline bool WithAvx2(DotKernel k) { return k == DotKernel::Avx2 || k == DotKernel::Avx512; }

struct RemedyLanes {
  // pairs[group][pair][lane][2]: components 2p+1, 2p+2 of slot group * 16 + lane + 1.
  alignas(64) std::array<int16_t, kLaneGroups * kLanePairs * kLaneWidth * 2> pairs{};
  std::array<int16_t, kLaneSlots + 1> n{};        // element 0 unused
  std::array<int16_t, kLaneSlots + 1> weight{};   // the score weight of n, element 0 unused
  std::array<uint64_t, kLaneSlots + 1> squares{};  // element 0 unused
  uint64_t mostSquares = 0;  // at least the largest of squares

  void Set(int slot, const ProfileVector& v);

  // dots[i - 1] = the dot product of the patient's components with slot i's, for all 400
  // slots, in 32-bit sums: exact for a slot whose squares times the patient's are at most
  // (2^31 - 1)^2 (any partial sum is then bounded too); the caller takes the wide sum for the
  // others. Bit l of above[g] tells whether the dot of slot 16 g + l + 1 is atLeast or more.
  void Dots(const ProfileVector& patient, int32_t atLeast, int32_t* dots, uint16_t* above,
            DotKernel kernel = ActiveDotKernel()) const;
};

// The sum of the squares of components 1..38.
uint64_t SquareSum(const ProfileVector& v);

// The exact dot product of components 1..38.
int64_t WideDot(const ProfileVector& a, const ProfileVector& b);

}  // namespace lisdor
