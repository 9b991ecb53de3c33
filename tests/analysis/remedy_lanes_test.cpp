#include "analysis/remedy_lanes.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace lisdor {
namespace {

std::vector<DotKernel> SupportedKernels() {
  std::vector<DotKernel> out;
  for (DotKernel k : {DotKernel::Plain, DotKernel::Sse2, DotKernel::Avx2, DotKernel::Avx512}) {
    if (Supports(k)) out.push_back(k);
  }
  return out;
}

ProfileVector RandomVector(std::mt19937& random, int range) {
  ProfileVector v;
  v.words[0] = static_cast<int16_t>(random() % 31);
  for (int k = 1; k <= 38; ++k) {
    v.words[k] = static_cast<int16_t>(static_cast<int>(random() % (2 * range + 1)) - range);
  }
  return v;
}

// The best kernel is the first one offered in the order of preference, each kernel that
// needs an instruction set is offered only where the processor has it, and each kernel
// names itself apart from the others.
TEST(DotKernel, TheBestIsTheFirstOfferedAndEachHasItsOwnName) {
  const DotKernel preference[] = {DotKernel::Avx512, DotKernel::Avx2, DotKernel::Sse2,
                                  DotKernel::Plain};
  DotKernel first = DotKernel::Plain;
  for (DotKernel k : preference) {
    if (Supports(k)) {
      first = k;
      break;
    }
  }
  EXPECT_EQ(BestDotKernel(), first);
#if LISDOR_X86_KERNELS
  __builtin_cpu_init();
  EXPECT_EQ(Supports(DotKernel::Avx2), __builtin_cpu_supports("avx2") != 0);
  EXPECT_EQ(Supports(DotKernel::Avx512),
            __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"));
  EXPECT_TRUE(Supports(DotKernel::Sse2));  // every x86-64 processor has it
#else
  for (DotKernel k : preference) EXPECT_EQ(Supports(k), k == DotKernel::Plain);
#endif
  std::set<std::string> names;
  for (DotKernel k : preference) names.insert(DotKernelName(k));
  EXPECT_EQ(names.size(), 4u);
}

// Each kernel the processor runs gives the exact dot of every slot within the bound, for
// vectors of the usual size and for components at the ends of 16 bits.
TEST(RemedyLanes, EveryKernelGivesTheExactDotWithinTheBound) {
  auto lanes = std::make_unique<RemedyLanes>();
  std::mt19937 random(3);
  std::vector<ProfileVector> slots(kLaneSlots + 1);
  for (int i = 1; i <= kLaneSlots; ++i) {
    slots[i] = RandomVector(random, i % 5 == 0 ? 32768 : 3000);
    if (i == 400) slots[i].words.fill(-32768);
    lanes->Set(i, slots[i]);
  }
  constexpr uint64_t kLargest = uint64_t{0x7FFFFFFF} * 0x7FFFFFFF;
  for (int round = 0; round < 40; ++round) {
    ProfileVector patient = RandomVector(random, round % 4 == 0 ? 32768 : 1700);
    if (round == 1) patient.words.fill(-32768);
    const uint64_t own = SquareSum(patient);
    for (DotKernel kernel : SupportedKernels()) {
      alignas(64) int32_t dots[kLaneSlots];
      uint16_t above[kLaneGroups];
      const int32_t atLeast = round % 3 == 0 ? 10000001 : -5;
      lanes->Dots(patient, atLeast, dots, above, kernel);
      int checked = 0;
      for (int i = 1; i <= kLaneSlots; ++i) {
        EXPECT_EQ(lanes->squares[i], SquareSum(slots[i]));
        EXPECT_EQ(lanes->n[i], slots[i].N());
        ASSERT_EQ((above[(i - 1) / kLaneWidth] >> ((i - 1) % kLaneWidth)) & 1,
                  dots[i - 1] >= atLeast ? 1 : 0)
            << DotKernelName(kernel) << " slot " << i;
        if (own != 0 && lanes->squares[i] > kLargest / own) continue;
        ++checked;
        ASSERT_EQ(dots[i - 1], WideDot(patient, slots[i]))
            << DotKernelName(kernel) << " round " << round << " slot " << i;
      }
      if (round % 4 != 0 && round != 1) {
        EXPECT_GT(checked, 300);
      }
    }
  }
  EXPECT_GE(lanes->mostSquares, lanes->squares[400]);
}

TEST(RemedyLanes, SelectingAKernelTheProcessorLacksSelectsPlain) {
  const DotKernel before = ActiveDotKernel();
  for (DotKernel k : {DotKernel::Plain, DotKernel::Sse2, DotKernel::Avx2, DotKernel::Avx512}) {
    SelectDotKernel(k);
    EXPECT_EQ(ActiveDotKernel(), Supports(k) ? k : DotKernel::Plain);
  }
  SelectDotKernel(before);
  EXPECT_EQ(ActiveDotKernel(), before);
}

}  // namespace
}  // namespace lisdor
