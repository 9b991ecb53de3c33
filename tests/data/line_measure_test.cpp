#include "tool/data/line_measure.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/answer_rules.h"

namespace lisdor::data {
namespace {

const std::string kData = std::string(LISDOR_SOURCE_DIR) + "/data";

// On the shipped data: a line the rules name is marked, the grades counted are the remedies'
// own, and a complaint that 120 remedies grade is missed by some of them when it is gone,
// while a line they do not need loses nothing.
TEST(LineMeasure, CountsTheRemediesThatGradeALineAndThoseThatMissItWhenGone) {
  EvaluationData d;
  ASSERT_EQ(LoadEvaluationData(kData, d), "");
  for (int line : {1, 147, 257}) {
    SCOPED_TRACE(line);
    const LineMeasure m = MeasureLine(d, line, 20000801);
    EXPECT_EQ(m.line, line);
    EXPECT_EQ(m.rule, NamedByAnswerRule(line));
    int graded = 0, strong = 0, sum = 0;
    for (const CaseProfile& p : d.profiles) {
      if (p[line] == kNotAnswered) continue;
      ++graded;
      strong += p[line] >= 7;
      sum += p[line];
    }
    EXPECT_EQ(m.graded, graded);
    EXPECT_EQ(m.strong, strong);
    EXPECT_EQ(m.gradeSum, sum);
    EXPECT_LE(m.lost, m.changed);
    EXPECT_LE(m.selfLost + m.keynoteLost + m.perturbedLost, 3 * m.lost);
    EXPECT_GE(m.selfLost + m.keynoteLost + m.perturbedLost, m.lost);
  }
  EXPECT_TRUE(MeasureLine(d, 1, 20000801).rule);
  EXPECT_GT(MeasureLine(d, 257, 20000801).lost, 0);
}

TEST(LineMeasure, TheTableNamesEachLineByItsWords) {
  LineMeasure m;
  m.line = 257;
  m.lost = 8;
  m.changed = 9;
  m.graded = 120;
  const std::string table = LineMeasureTable({m}, kData, 10);
  EXPECT_EQ(table.substr(0, table.find('\n')),
            "ligne | perdus | changés | propre | clés | perturbé | notée par | 7 à 9 | somme | "
            "règle | symptôme");
  EXPECT_NE(table.find("\n257 | 8 | 9 | 0 | 0 | 0 | 120 | 0 | 0 | non | Douleurs lombaires"),
            std::string::npos)
      << table;
}

}  // namespace
}  // namespace lisdor::data
