#include "analysis/answer_rules.h"

#include <gtest/gtest.h>

#include <random>

#include "analysis/random_cases.h"
#include "tables_fixture.h"

namespace lisdor {
namespace {

using test::Answers;

TEST(ExclusivePair, ZeroesTheUnansweredSideOnlyWhenTheOtherIsPositive) {
  struct Case {
    int a, b;          // grades before (255 = not answered)
    int wantA, wantB;  // after
  } cases[] = {
      {255, 4, 0, 4},   {4, 255, 4, 0},       {255, 0, 255, 0},
      {0, 255, 0, 255}, {255, 255, 255, 255}, {3, 5, 3, 5},
  };
  for (const Case& c : cases) {
    CaseProfile p = Answers({{1, c.a}, {2, c.b}});
    ExclusivePair(p, 1, 2);
    EXPECT_EQ(p[1], c.wantA) << c.a << "," << c.b;
    EXPECT_EQ(p[2], c.wantB) << c.a << "," << c.b;
  }
}

TEST(Implication, RaisesTheImpliedSymptomToTheGrade) {
  CaseProfile p = Answers({{68, 3}});
  Implication(p, 68, 67);
  EXPECT_EQ(p[67], 3);  // not answered counts as less
  p = Answers({{68, 3}, {67, 7}});
  Implication(p, 68, 67);
  EXPECT_EQ(p[67], 7);
  p = Answers({{68, 0}});
  Implication(p, 68, 67);
  EXPECT_EQ(p[67], kNotAnswered);
}

TEST(AnswerRules, LaterRulesSeeWhatEarlierOnesSet) {
  // 141 implies 140, which implies 139.
  CaseProfile p = Answers({{141, 5}});
  ApplyAnswerRules(p);
  EXPECT_EQ(p[140], 5);
  EXPECT_EQ(p[139], 5);
  // 152 takes the largest of 153, 154 and 155; 155 also gives 148.
  p = Answers({{153, 2}, {154, 7}, {155, 4}});
  ApplyAnswerRules(p);
  EXPECT_EQ(p[152], 7);
  EXPECT_EQ(p[148], 4);
}

TEST(AnswerRules, RulesActingBackwardsAndPairsSharingASymptom) {
  CaseProfile p = Answers({{180, 6}, {221, 2}, {233, 1}});
  ApplyAnswerRules(p);
  EXPECT_EQ(p[266], 6);
  EXPECT_EQ(p[86], 2);
  EXPECT_EQ(p[93], 2);
  EXPECT_EQ(p[230], 0);
  EXPECT_EQ(p[231], 0);
  EXPECT_EQ(p[232], 0);
  // Symptoms outside every rule are left alone.
  EXPECT_EQ(p[7], kNotAnswered);
}

// The rules made in one step on every answer give what the rules one after the other give:
// random profiles of every density, with every byte value (grades above 9 and every byte of
// 128 or more for not answered), and the symptoms of each rule set in every way.
TEST(RuledCopy, GivesWhatTheRulesInOrderGiveWithEveryKernel) {
  std::vector<CaseProfile> profiles;
  std::mt19937 random(3);
  const uint8_t values[] = {0, 1, 4, 9, 10, 127, 128, 200, 255};
  for (int round = 0; round < 3000; ++round) {
    CaseProfile p;
    const int density = static_cast<int>(random() % 11);
    for (int s = 1; s <= kMaxSymptoms; ++s) {
      if (static_cast<int>(random() % 10) >= density) continue;
      p[s] = round % 3 == 0 ? static_cast<uint8_t>(random()) : values[random() % std::size(values)];
    }
    profiles.push_back(p);
  }
  test::WithEveryKernel([&](DotKernel kernel) {
    for (size_t i = 0; i < profiles.size(); ++i) {
      CaseProfile want = profiles[i];
      ApplyAnswerRules(want);
      ASSERT_EQ(RuledCopy(profiles[i]), want) << DotKernelName(kernel) << " profile " << i;
    }
  });
}

}  // namespace
}  // namespace lisdor
