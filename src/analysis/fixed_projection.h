#pragma once
// The projection of the answers in fixed point: the same rounded sums as the sums in double
// (the definition), in 16-bit multiplies with 32-bit sums, with a bound on the difference
// proven from the table; a sum that falls within that bound of a rounding boundary is left
// to the caller to work out in double. Built once from a projection table.

#include <array>
#include <cstdint>

#include "questionnaire/case_state.h"

namespace lisdor {

struct PassageTable;

class FixedProjection {
 public:
  static constexpr int kSymptoms = 278;
  static constexpr int kLanes = 40;  // 38 components, padded to whole vectors

  // Builds the tables; false (and nothing ready) when some divisor is 0 or the sums could
  // not be bounded in 32 bits.
  bool Build(const PassageTable& passage);
  bool Ready() const { return ready_; }
  void Clear() { ready_ = false; }

  // rounded[k] = round(S[k]) for k = 1..38 from the answers, with the largest answer and the
  // number answered; a component that must be worked out in double has its bit k set in the
  // result (all of them when some answer is above 9, beyond the proven bound).
  // units, when given, receives the sums themselves (units[k] for k = 1..38). With fewer
  // than least symptoms answered nothing is summed: 0, largest and answered only.
  uint64_t RoundedSums(const CaseProfile& answers, std::array<int64_t, 39>& rounded, int& largest,
                       int& answered, std::array<int64_t, 39>* units = nullptr,
                       int least = 0) const;

  // The sums are in units of 2^-Shift(); Margin(k) bounds, in those units, how far the sum of
  // component k (1..38) can be from the exact one for any answers 0..9.
  int Shift() const { return shift_; }
  int64_t Margin(int k) const { return margin_[k - 1]; }

 private:
  bool ready_ = false;
  int shift_ = 0;  // the sums are in units of 2^-shift_
  // pairs[s][k][2]: coefficients of the answer and of the complement of symptom s + 1 on
  // dimension k + 1 (0 on the padding), as in the file: bytes, widened to 16 bits as the
  // kernels load them, so that the table takes half the cache.
  alignas(64) std::array<int8_t, kSymptoms * kLanes * 2> pairs_{};
  // round(1000 * 2^shift_ / D) of each symptom's answer feature and of its complement: a
  // weight is the answer (or its complement) times the step.
  std::array<int32_t, kSymptoms> answerStep_{};
  std::array<int32_t, kSymptoms> complementStep_{};
  std::array<int64_t, kLanes> margin_{};  // the proven bound, in units of 2^-shift_
  // The same bounds in 32 bits, when the sums can also be rounded in 32 bits (a unit of
  // 2^-15 to 2^-30, small bounds, high sums with room left): narrow_ tells.
  std::array<int32_t, kLanes> narrowMargin_{};
  bool narrow_ = false;
};

}  // namespace lisdor
