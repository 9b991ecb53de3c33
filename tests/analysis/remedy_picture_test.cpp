/*
 * Checks the text that presents a remedy: its description wrapped to a width, then its grades
 * grouped under chapter headings. Results are compared as whole lists of lines, so order and blank
 * lines count too.
 */
#include "analysis/remedy_picture.h"

#include <gtest/gtest.h>

#include "questionnaire/quest_fixture.h"
#include "questionnaire/quest_loader.h"
#include "tables_fixture.h"

namespace lisdor {
namespace {

// The fixture questionnaire: symptoms 1-12 in chapter 1, 13-24 in 2, 25-36 in 3, 37-48 in 4.
class RemedyPicture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(BuildQuestionnaire(q_, test::FixtureLines()), std::nullopt); }
  Questionnaire q_;
};

TEST_F(RemedyPicture, DescriptionThenGradesStrongestFirstByChapter) {
  const CaseProfile grades = test::Answers({{3, 5}, {1, 9}, {14, 0}, {13, 7}, {40, 5}});
  // At width 20 the first two lines fit exactly, and chapter 3, with no grade, gets no heading.
  const std::vector<std::string> want = {
      "Grande peur soudaine",
      "avec agitation, pire",
      "la nuit.",
      "",
      "Chapitre 1",
      "  9  Symptome 1",
      "  5  Symptome 3",
      "",
      "Chapitre 2",
      "  7  Symptome 13",
      "  0  Symptome 14",
      "",  // 0: the contrary
      "Chapitre 4",
      "  5  Symptome 40",
      "",
  };
  EXPECT_EQ(
      RemedyPictureLines(q_, grades, "Grande peur soudaine avec agitation, pire la nuit.", 20),
      want);
  // Without a description the grades come first.
  EXPECT_EQ(RemedyPictureLines(q_, test::Answers({{40, 5}}), "", 20),
            (std::vector<std::string>{"Chapitre 4", "  5  Symptome 40", ""}));
}

TEST_F(RemedyPicture, WordsAreCutAtBlanksAndALongWordAtTheWidth) {
  // The long word leaves "ij"; "ij de" would need 5 columns, so "de" starts a new line, while "de
  // f" fills exactly 4.
  EXPECT_EQ(WrapWords("  abcdefghij  de   f ", 4),
            (std::vector<std::string>{"abcd", "efgh", "ij", "de f"}));
  EXPECT_TRUE(WrapWords("   ", 10).empty());
}

}  // namespace
}  // namespace lisdor
