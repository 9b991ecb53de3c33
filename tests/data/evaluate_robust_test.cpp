/*
 * Checks on small handmade profiles how test cases are derived from a remedy's picture, and how
 * one picture is found to repeat another. The derived cases are compared symptom by symptom with
 * the profile they came from, with kNotAnswered marking an answer that was dropped. The noise
 * depends on a seed, so it is tested by its bounds over several seeds.
 */
#include "tool/data/evaluate_robust.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tool/data/near_copies.h"

namespace lisdor::data {
namespace {

CaseProfile Profile(std::initializer_list<std::pair<int, int>> grades) {
  CaseProfile p;
  for (const auto& [s, g] : grades) p[s] = static_cast<uint8_t>(g);
  return p;
}

TEST(KeynoteCase, KeepsGradesOfSevenOrMoreAndTheZeros) {
  const CaseProfile c = KeynoteCase(Profile({{1, 9}, {2, 0}, {3, 7}, {4, 6}, {5, 1}}));
  EXPECT_EQ(c[1], 9);
  EXPECT_EQ(c[2], 0);
  EXPECT_EQ(c[3], 7);
  EXPECT_EQ(c[4], kNotAnswered);
  EXPECT_EQ(c[5], kNotAnswered);
}

TEST(NoisyCase, AddsThreeComplaintsItDidNotHoldGradedThreeToFive) {
  // A profile of 20 symptoms away from the complaints, and one complaint already held.
  CaseProfile p;
  int s = 1;
  // s moves on even when a complaint is skipped, while held counts only the grades given, so
  // exactly 20 symptoms are graded.
  for (int held = 0; held < 20; ++s) {
    const auto c = CommonComplaints();
    if (std::find(c.begin(), c.end(), s) != c.end()) continue;
    p[s] = 5;
    ++held;
  }
  const int heldComplaint = CommonComplaints()[0];
  p[heldComplaint] = 8;
  for (uint64_t seed : {1u, 2u, 3u, 77u}) {
    const CaseProfile noisy = NoisyCase(p, seed);
    EXPECT_EQ(noisy, NoisyCase(p, seed)) << "the same seed gives the same case";
    int added = 0;
    for (int complaint : CommonComplaints()) {
      if (complaint == heldComplaint || noisy[complaint] == kNotAnswered) continue;
      EXPECT_GE(noisy[complaint], 3);
      EXPECT_LE(noisy[complaint], 5);
      ++added;
    }
    EXPECT_EQ(added, 3) << "seed " << seed;
    EXPECT_TRUE(noisy[heldComplaint] == kNotAnswered || noisy[heldComplaint] >= 7)
        << "a complaint the remedy holds keeps its own grade, perturbed";
  }
}

TEST(NearCopies, SixtyPercentWithinOnePointInOneOtherRemedy) {
  // A has 5 answers; B holds 3 of them within one point (60 %), C only 2 and one off by 2.
  const std::vector<CaseProfile> profiles = {
      Profile({{1, 5}, {2, 0}, {3, 7}, {4, 2}, {5, 9}}),
      Profile({{1, 6}, {2, 1}, {3, 8}, {7, 4}, {8, 4}, {9, 4}, {10, 4}}),
      Profile({{1, 5}, {3, 5}, {4, 2}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}}),
  };
  // The share is taken one way: the same 3 answers are 3 of 5 for A but only 3 of 7 for B, about
  // 43 %, so the pair is reported from A's side alone.
  const std::vector<NearCopy> copies = NearCopies(profiles);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].remedy, 1);
  EXPECT_EQ(copies[0].other, 2);
  EXPECT_EQ(copies[0].shared, 3);
  EXPECT_EQ(copies[0].graded, 5);
}

}  // namespace
}  // namespace lisdor::data
