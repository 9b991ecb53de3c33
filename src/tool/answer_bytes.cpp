#include "tool/answer_bytes.h"

#include <cstdint>
#include <cstring>

namespace lisdor::tool {

namespace {

// Sixteen bytes handled as one value, in the processor's vector registers where it has them
// (SSE2, NEON), element by element otherwise.
using Bytes = uint8_t __attribute__((vector_size(16)));
constexpr size_t kWidth = sizeof(Bytes);
static_assert(kMaxSymptoms >= kWidth);

uint64_t Half(const Bytes& b, int half) {
  uint64_t h;
  std::memcpy(&h, reinterpret_cast<const char*>(&b) + 8 * half, 8);
  return h;
}

// The sum of the sixteen bytes, each at most 31.
int Sum(const Bytes& b) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  return static_cast<int>(((Half(b, 0) * kOnes) >> 56) + ((Half(b, 1) * kOnes) >> 56));
}

}  // namespace

bool ReadAnswerBytes(std::string_view line, int counted, CaseProfile& profile, int& described) {
  if (line.size() != kMaxSymptoms) return false;
  Bytes faults{}, graded{};
  // Sixteen characters from at; only the graded ones under countedLanes are counted.
  const auto step = [&](size_t at, Bytes countedLanes) {
    Bytes text;
    std::memcpy(&text, line.data() + at, kWidth);
    const Bytes digit = text - '0';
    const auto isDigit = reinterpret_cast<Bytes>(digit <= 9);
    const auto isDash = reinterpret_cast<Bytes>(text == '-');
    faults |= ~(isDigit | isDash);
    // A digit's value, kNotAnswered (all ones) for anything else.
    const Bytes answer = digit | ~isDigit;
    std::memcpy(profile.bytes.data() + at, &answer, kWidth);
    graded -= reinterpret_cast<Bytes>(static_cast<Bytes>(digit - 1) <= 8) & countedLanes;
  };
  static_assert(kNotAnswered == 0xFF);
  Bytes all;
  std::memset(&all, 0xFF, kWidth);
  // The whole steps, then the last sixteen characters again, counting only those that the
  // steps have not reached: at most 18 counted in each byte of graded.
  constexpr size_t kWhole = kMaxSymptoms / kWidth * kWidth;
  for (size_t at = 0; at < kWhole; at += kWidth) step(at, all);
  Bytes fresh{};
  for (size_t i = kWidth - (kMaxSymptoms - kWhole); i < kWidth; ++i) fresh[i] = 0xFF;
  step(kMaxSymptoms - kWidth, fresh);
  if ((Half(faults, 0) | Half(faults, 1)) != 0) return false;
  if (counted >= kMaxSymptoms) {
    described = Sum(graded);
  } else {
    described = 0;
    for (int s = 0; s < counted; ++s) described += profile.bytes[s] - 1u < 9 ? 1 : 0;
  }
  return true;
}

}  // namespace lisdor::tool
