#include "analysis/score_steps.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace lisdor {
namespace {

constexpr int64_t kLow = ScoreSteps::kLow;
constexpr int64_t kTop = ScoreSteps::kTop;

// Every step is exact: the formula gives less than z one dot below it and at least z on it.
TEST(ScoreSteps, EachStepIsWhereTheFormulaStepsUp) {
  const ScoreSteps& steps = ScoreSteps::Get();
  for (long k = 1; k <= ScoreSteps::kMaxWeight; ++k) {
    for (int z = 1; z <= 46; ++z) {
      const int64_t d = steps.FirstDot(k, z);
      if (d > kTop) {
        EXPECT_LT(ScoreByFormula(k, kTop), z) << k << " " << z;
        continue;
      }
      EXPECT_GE(ScoreByFormula(k, d), z) << k << " " << z;
      EXPECT_LT(ScoreByFormula(k, d - 1), z) << k << " " << z;
    }
  }
}

// The table gives the formula's z around every step, at the edges of the range where the
// formula is not checked (r of 0.1 or less, r limited to 0.9999) and on random dots.
TEST(ScoreSteps, ScoreEqualsTheFormula) {
  const ScoreSteps& steps = ScoreSteps::Get();
  const int64_t edges[] = {std::numeric_limits<int64_t>::min(), -100000000, -1, 0, 9999999,
                           10000000, kLow, kLow + 1, kTop - 1, kTop, kTop + 1, 100000000,
                           0x7FFFFFFF, std::numeric_limits<int64_t>::max()};
  std::mt19937_64 random(13);
  for (long k = 0; k <= ScoreSteps::kMaxWeight; ++k) {
    for (int64_t d : edges) EXPECT_EQ(steps.Score(k, d), ScoreByFormula(k, d)) << k << " " << d;
    for (int z = 1; z <= 46 && k > 0; ++z) {
      const int64_t step = steps.FirstDot(k, z);
      for (int64_t d = step - 300; d <= step + 300; ++d) {
        ASSERT_EQ(steps.Score(k, d), ScoreByFormula(k, d)) << k << " " << d;
      }
    }
    for (int i = 0; i < 20000; ++i) {
      const auto d = static_cast<int64_t>(random() % 110000000) - 2000000;
      ASSERT_EQ(steps.Score(k, d), ScoreByFormula(k, d)) << k << " " << d;
    }
  }
}

TEST(ScoreSteps, WeightEqualsTheFormula) {
  const ScoreSteps& steps = ScoreSteps::Get();
  for (int m = -40; m <= 60; ++m) EXPECT_EQ(steps.Weight(m), ScoreWeight(m)) << m;
  EXPECT_EQ(ScoreWeight(10), 0);
  EXPECT_EQ(ScoreWeight(11), 5);
  EXPECT_EQ(ScoreWeight(30), ScoreSteps::kMaxWeight);
}

}  // namespace
}  // namespace lisdor
