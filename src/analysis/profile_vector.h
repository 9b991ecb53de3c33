#pragma once
// The reduced form of a profile: its answers projected onto the 38 factor axes, centred and
// scaled to a length of about 10000. Holds no state; the projection comes from the caller.

#include <array>
#include <cstdint>

#include "questionnaire/case_state.h"

namespace lisdor {

struct PassageTable;

// Word 0 is N, the answered count capped at 30; words 1..38 are the components.
struct ProfileVector {
  std::array<int16_t, 39> words{};
  int16_t N() const { return words[0]; }
  bool operator==(const ProfileVector&) const = default;
};

inline constexpr int kMaxUsableAnswers = 30;

// An answer byte read as a signed byte: negative means not answered.
inline int SignedAnswer(uint8_t b) {
  return static_cast<int8_t>(b);
}

// The number of the 278 symptoms answered (their byte below 128).
int AnsweredCount(const CaseProfile& answers);

// Reduces 278 answers (a byte of 128 or more reads as not answered) with the projection:
// in fixed point when the table has it ready, the same vector as MakeProfileVectorInDouble.
// With fewer than least symptoms answered, the empty vector (N = 0) without the sums.
ProfileVector MakeProfileVector(const CaseProfile& answers, const PassageTable& passage,
                                int least = 0);

// The same by the definition, the sums in double.
ProfileVector MakeProfileVectorInDouble(const CaseProfile& answers, const PassageTable& passage);

}  // namespace lisdor
