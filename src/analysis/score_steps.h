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
    const int64_t d = dot < kTop ? dot : kTop;
    const Bucket& b = buckets_[k][(d - kLow) >> kShift];
    if (!b.crowded) return b.below + (d >= b.step ? 1 : 0);
    int z = b.below;
    while (d >= first_[k][z + 1]) ++z;
    return z;
  }

  // The smallest dot that gives at least z (1..46) with weight k; kTop + 1 when none does.
  int64_t FirstDot(long k, int z) const { return first_[k][z]; }

  // The dots at which the formula is no longer checked: r is limited to 0.9999 above kTop,
  // and r is 0.1 or less below kLow.
  static constexpr int64_t kLow = 10000001;
  static constexpr int64_t kTop = 99990000;

 private:
  ScoreSteps();

  static constexpr int kShift = 19;  // buckets of 2^19 dots
  static constexpr int kBuckets = static_cast<int>(((kTop - kLow) >> kShift) + 1);

  std::array<uint8_t, kMaxAnswers + 1> weight_{};
  // first_[k][z]: FirstDot, and after the last step a value no dot reaches.
  std::array<std::array<int64_t, kMaxScore + 2>, kMaxWeight + 1> first_{};
  // A bucket: the z of its first dot, and its one step inside (or a dot beyond it); a
  // crowded bucket holds more than one step (where r is close to 1), passed one by one.
  struct Bucket {
    int32_t step;
    uint8_t below;
    bool crowded;
  };
  std::array<std::array<Bucket, kBuckets>, kMaxWeight + 1> buckets_{};
};

}  // namespace lisdor
