/*
 * Checks what is measured for a single questionnaire line: how many cases suffer without it, and
 * how the remedies grade it. A reduced data set of forty profiles gets its own projection before
 * any measure is taken, and the grade counts are recomputed here from those profiles. The printed
 * table is checked on a handmade measure.
 */
#include "tool/data/line_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/answer_rules.h"
#include "tool/data/passage_build.h"

namespace lisdor::data {
namespace {

const std::string kData = std::string(LISDOR_SOURCE_DIR) + "/data";

// Forty shipped remedies, and two lines: one that none of them grades, which the evaluation
// cannot miss, and one that many grade; the grades are counted as the profiles hold them.
TEST(LineMeasure, CountsTheGradesAndFindsNothingLostWithoutALineNobodyGrades) {
  EvaluationData shipped;
  ASSERT_EQ(LoadEvaluationData(kData, shipped), "");
  EvaluationData d;
  d.profiles.assign(shipped.profiles.begin(), shipped.profiles.begin() + 40);
  int unused = 1;
  // A line named by an answer rule is passed over even if no profile grades it, since the expected
  // measure has rule false.
  while (NamedByAnswerRule(unused) ||
         std::any_of(d.profiles.begin(), d.profiles.end(),
                     [&](const CaseProfile& p) { return p[unused] != kNotAnswered; })) {
    ++unused;
  }
  for (CaseProfile& p : d.profiles) p[unused] = kNotAnswered;
  // The projection comes from these forty profiles, so it must be built after they are chosen.
  UseProjection(BuildPassage(d.profiles, PassageOptions{}).table, d);

  const LineMeasure none = MeasureLine(d, unused, 20000801);
  EXPECT_FALSE(none.rule);
  EXPECT_EQ(none.graded, 0);
  EXPECT_EQ(none.lost, 0);
  EXPECT_EQ(none.changed, 0);
  EXPECT_EQ(none.marginLost, 0);

  for (int line : {1, 80}) {
    SCOPED_TRACE(line);
    const LineMeasure m = MeasureLine(d, line, 20000801);
    EXPECT_EQ(m.rule, NamedByAnswerRule(line));
    int graded = 0, strong = 0, sum = 0;
    for (const CaseProfile& p : d.profiles) {
      if (p[line] == kNotAnswered) continue;
      ++graded;
      strong += p[line] >= 7;
      sum += p[line];
    }
    EXPECT_GT(graded, 0);
    EXPECT_EQ(m.graded, graded);
    EXPECT_EQ(m.strong, strong);
    EXPECT_EQ(m.gradeSum, sum);
    // A loss is also a change. The three kinds of loss may overlap, so their sum may exceed lost
    // but never fall below it.
    EXPECT_LE(m.lost, m.changed);
    EXPECT_GE(m.selfLost + m.keynoteLost + m.perturbedLost, m.lost);
  }
}

TEST(LineMeasure, TheTableNamesEachLineByItsWords) {
  LineMeasure m;
  m.line = 257;
  m.lost = 8;
  m.changed = 9;
  m.graded = 120;
  const std::string table = LineMeasureTable({m}, kData, 10);
  EXPECT_EQ(table.substr(0, table.find('\n')),
            "ligne | perdus | changés | propre | clés | perturbé | avance perdue | notée par | "
            "7 à 9 | somme | règle | symptôme");
  // Fields left unset print as 0, and an unset rule as "non"; the 120 stands under "notée par".
  EXPECT_NE(table.find("\n257 | 8 | 9 | 0 | 0 | 0 | 0 | 120 | 0 | 0 | non | Douleurs lombaires"),
            std::string::npos)
      << table;
}

}  // namespace
}  // namespace lisdor::data
