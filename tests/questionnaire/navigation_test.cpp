#include "questionnaire/navigation.h"

#include <gtest/gtest.h>

#include "questionnaire/index_loader.h"
#include "questionnaire/quest_fixture.h"
#include "questionnaire/quest_loader.h"

namespace lisdor {
namespace {

TEST(Navigation, StepsWrapAtBothEnds) {
  EXPECT_EQ(NextWrapped(4, 1, 4), 1);
  EXPECT_EQ(NextWrapped(2, 1, 4), 3);
  EXPECT_EQ(PreviousWrapped(1, 1, 4), 4);
  EXPECT_EQ(PreviousWrapped(3, 1, 4), 2);
  EXPECT_EQ(NextWrapped(5, 5, 5), 5);  // a page with one symptom
  // A number outside the page comes back into it.
  EXPECT_EQ(NextWrapped(30, 5, 10), 5);
  EXPECT_EQ(PreviousWrapped(0, 5, 10), 10);
}

TEST(Navigation, TellsWhereAnItemLeads) {
  Questionnaire& q = TheQuestionnaire();
  std::vector<std::string> lines = test::FixtureLines();
  // Sub-chapter 28 opens page 31, which does not exist; chapter 2 opens a symptom page.
  for (std::string& line : lines) {
    if (line == test::ItemLine('M', "Sous-chapitre 28", 30)) {
      line = test::ItemLine('M', "Sous-chapitre 28", 31);
    }
    if (line == test::ItemLine('C', "Chapitre 2", 4)) line = test::ItemLine('C', "Chapitre 2", 9);
  }
  ASSERT_EQ(BuildQuestionnaire(q, lines), std::nullopt);
  EXPECT_TRUE(OpensChapterPage(q, 1));
  EXPECT_FALSE(OpensChapterPage(q, 2));
  EXPECT_FALSE(OpensChapterPage(q, 5));
  EXPECT_TRUE(OpensSymptomPage(q, 27));
  EXPECT_FALSE(OpensSymptomPage(q, 28));
  EXPECT_FALSE(OpensSymptomPage(q, 1));
  EXPECT_TRUE(ReachableSubChapter(q, 5));
  EXPECT_FALSE(ReachableSubChapter(q, 11));  // page 4 is opened by no main chapter now
  EXPECT_TRUE(ReachableSymptom(q, 1));
  EXPECT_FALSE(ReachableSymptom(q, 13));  // symptoms of sub-chapter 11
  EXPECT_FALSE(ReachableSymptom(q, 47));  // page 30: no sub-chapter opens it
  EXPECT_FALSE(ReachableSymptom(q, 0));
  EXPECT_FALSE(ReachableSymptom(q, 49));
}

// An index of n entries named after their number, with blank lines where blank is true.
SymptomIndex& IndexOf(int n, const std::vector<int>& blanks = {}) {
  std::vector<std::string> lines;
  for (int e = 1; e <= n; ++e) lines.push_back(test::IndexLine("Mot " + std::to_string(e), 1));
  for (int b : blanks) lines[static_cast<size_t>(b - 1)] = "  suite";
  SymptomIndex& index = TheQuestionnaire().index;
  BuildSymptomIndex(index, lines, [](std::string_view) {});
  return index;
}

TEST(Navigation, IndexLineMovesSkipBlankEntries) {
  const SymptomIndex& index = IndexOf(30, {1, 5, 6, 30});
  EXPECT_EQ(index.count, 29);
  EXPECT_EQ(IndexLineDown(index, {4, 1}), (IndexPosition{7, 1}));
  EXPECT_EQ(IndexLineDown(index, {29, 10}), (IndexPosition{29, 10}));  // stops at the last
  EXPECT_EQ(IndexLineUp(index, {7, 1}), (IndexPosition{4, 1}));
  EXPECT_EQ(IndexLineUp(index, {2, 1}), (IndexPosition{1, 1}));      // entry 1 even when blank
  EXPECT_EQ(IndexLineDown(index, {22, 1}), (IndexPosition{23, 2}));  // scrolls after 22 rows
  EXPECT_EQ(IndexLineUp(index, {8, 8}), (IndexPosition{7, 7}));
}

TEST(Navigation, IndexPageMoves) {
  const SymptomIndex& index = IndexOf(60, {32, 33});
  EXPECT_EQ(IndexPageDown(index, {1, 1}), (IndexPosition{34, 22}));    // past blank entries
  EXPECT_EQ(IndexPageDown(index, {50, 30}), (IndexPosition{49, 39}));  // the last page
  EXPECT_EQ(IndexPageUp(index, {49, 39}), (IndexPosition{18, 18}));
  EXPECT_EQ(IndexPageUp(index, {30, 2}), (IndexPosition{1, 1}));
  EXPECT_EQ(IndexPageUp(index, {40, 53}), (IndexPosition{34, 32}));
  const SymptomIndex& small = IndexOf(15);
  EXPECT_EQ(IndexPageDown(small, {5, 1}), (IndexPosition{1, 1}));  // fewer than 22 entries
}

TEST(Navigation, IndexMovesOnAnEmptyIndexStayPut) {
  const SymptomIndex& index = IndexOf(0);
  EXPECT_EQ(IndexLineDown(index, {1, 1}), (IndexPosition{1, 1}));
  EXPECT_EQ(IndexLineUp(index, {1, 1}), (IndexPosition{1, 1}));
  EXPECT_EQ(IndexPageDown(index, {1, 1}), (IndexPosition{1, 1}));
}

}  // namespace
}  // namespace lisdor
