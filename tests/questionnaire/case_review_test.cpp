/*
 * Checks the review of a case, which turns the answers and the loaded questionnaire into text rows
 * under chapter and sub-chapter headings. The fixture builds the questionnaire and sets four
 * answers. Both tests read that same state, one for the rows and their symptom numbers, the other
 * for the counts per item.
 */
#include "questionnaire/case_review.h"

#include <gtest/gtest.h>

#include "questionnaire/quest_fixture.h"
#include "questionnaire/quest_loader.h"

namespace lisdor {
namespace {

// The fixture: sub-chapter k (5..28) holds symptoms 2k-9 and 2k-8; chapter c holds
// sub-chapters 6c-1..6c+4.
class CaseReview : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(BuildQuestionnaire(q_, test::FixtureLines()), std::nullopt);
    // Symptoms 1 and 2 belong to sub-chapter 5, 16 to sub-chapter 12 (2 x 12 - 8) and 40 to
    // sub-chapter 24, which leaves chapter 3 without an answer.
    for (const auto& [s, c] : {std::pair{2, '7'}, {1, '0'}, {16, '3'}, {40, '9'}}) answers_[s] = c;
  }
  Questionnaire q_;
  ProfileText answers_;
};

TEST_F(CaseReview, EveryAnsweredLineZerosIncludedUnderItsChapterAndSubChapter) {
  const std::vector<ReviewRow> rows = CaseReviewRows(q_, answers_, 30);
  std::vector<std::pair<std::string, int>> got;
  for (const ReviewRow& r : rows) got.emplace_back(r.text, r.symptom);
  const std::vector<std::pair<std::string, int>> want = {
      {"Chapitre 1", 0},          {"  Sous-chapitre 5", 0},
      {"    0  Symptome 1", 1},  // questionnaire order, a zero too
      {"    7  Symptome 2", 2},   {"", 0},
      {"Chapitre 2", 0},          {"  Sous-chapitre 12", 0},
      {"    3  Symptome 16", 16}, {"", 0},
      {"Chapitre 4", 0},          {"  Sous-chapitre 24", 0},
      {"    9  Symptome 40", 40}, {"", 0},
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(CaseReviewRows(q_, answers_, 8)[2].text, "    0  S");  // cut to the width
  EXPECT_TRUE(CaseReviewRows(q_, ProfileText(), 30).empty());
}

TEST_F(CaseReview, CountsTheAnsweredLinesOfAChapterOrSubChapter) {
  // Items 1 to 4 are chapters, 5 to 28 sub-chapters. Chapter 1 counts 2 because the '0' of symptom
  // 1 is an answer too.
  const std::pair<int, int> counts[] = {{1, 2},  {5, 2}, {6, 0}, {2, 1},
                                        {12, 1}, {3, 0}, {4, 1}, {24, 1}};
  for (const auto& [item, n] : counts) EXPECT_EQ(AnsweredInItem(q_, answers_, item), n) << item;
}

}  // namespace
}  // namespace lisdor
