#pragma once
// The score index z of a correlation, without a logarithm: for each weight k, z steps up by
// one at fixed values of the dot product, worked out once from the formula and checked on
// both sides of every step. Holds only those tables, read by every comparison.

#include <array>
#include <cstdint>

#include "analysis/profile_vector.h"

namespace lisdor {

// The highest score index z.
inline constexpr int kMaxScore = 46;

// z by the formula: k times the log of (1 + r) / (1 - r), r the dot over 10^8 limited to
// 0.9999; 0 when k is 0 or r is 0.1 or less; at most 46.
int ScoreByFormula(long k, int64_t dot);

// The weight k of the score for m usable answers (0 below 11).
long ScoreWeight(int m);

class ScoreSteps {
 public:
  static constexpr int kMaxAnswers = kMaxUsableAnswers;
  static constexpr int kMaxWeight = 22;  // the weight of 30 usable answers

  // The tables, made at the first call (safe from any thread).
  static const ScoreSteps& Get();

  // ScoreWeight(m), from a table for the m that a patient's vector can hold.
  long Weight(int m) const { return m >= 0 && m <= kMaxAnswers ? weight_[m] : ScoreWeight(m); }

  // The same as ScoreByFormula for k = 0..kMaxWeight and any dot, from the bucket of the
  // dot.
  int Score(long k, int64_t dot) const {
    if (dot < kLow || k == 0) return 0;
    return ScoreFromLow(k, dot);
  }

  // The same for a dot of kLow or more: the buckets of weight 0 give 0 there.
  int ScoreFromLow(long k, int64_t dot) const {
    const auto at = static_cast<uint32_t>((dot < kTop ? dot : kTop) - kLow);
    const uint32_t b = buckets_[k][at >> kShift];
    const int z = static_cast<int>(b >> kBelowShift) + ((at & kInside) >= (b & kStepBits) ? 1 : 0);
    if ((b & kCrowded) == 0) return z;
    return Crowded(k, dot < kTop ? dot : kTop, static_cast<int>(b >> kBelowShift));
  }

  // The smallest dot that gives at least z (1..46) with weight k; kTop + 1 when none does.
  int64_t FirstDot(long k, int z) const { return first_[k][z]; }

  // The dots at which the formula is no longer checked: r is limited to 0.9999 above kTop,
  // and r is 0.1 or less below kLow.
  static constexpr int64_t kLow = 10000001;
  static constexpr int64_t kTop = 99990000;

 private:
  ScoreSteps();

  static constexpr int kShift = 20;  // buckets of 2^20 dots
  static constexpr int kBuckets = static_cast<int>(((kTop - kLow) >> kShift) + 1);
  static constexpr uint32_t kInside = (uint32_t{1} << kShift) - 1;
  // A bucket in 32 bits: the z of its first dot (kBelowShift up), whether it is crowded, and
  // where its one step is from its first dot (1 << kShift when it holds none).
  static constexpr uint32_t kStepBits = (uint32_t{2} << kShift) - 1;
  static constexpr uint32_t kCrowded = uint32_t{1} << (kShift + 1);
  static constexpr int kBelowShift = kShift + 2;

  // The z of dot d (kLow..kTop) in a bucket that holds more than one step, from its first z:
  // the steps are passed one by one (where r is close to 1).
  [[gnu::noinline]] int Crowded(long k, int64_t d, int z) const {
    while (d >= first_[k][z + 1]) ++z;
    return z;
  }

  std::array<uint8_t, kMaxAnswers + 1> weight_{};
  // first_[k][z]: FirstDot, and after the last step a value no dot reaches.
  std::array<std::array<int64_t, kMaxScore + 2>, kMaxWeight + 1> first_{};
  std::array<std::array<uint32_t, kBuckets>, kMaxWeight + 1> buckets_{};
};

}  // namespace lisdor
