#include "analysis/answer_rules.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace lisdor
