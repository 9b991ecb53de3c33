// The search of a symptom by a word (F4) and the review of the whole case (F5), opened from
// the questionnaire's levels; Enter on a row goes to its symptom as the index does.
#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "questionnaire/screens/questionnaire_levels.h"
#include "questionnaire/screens/screen_fixture.h"
#include "questionnaire/screens/search_window.h"
#include "shell/commands.h"
#include "support/temp_folder.h"
#include "tv/keys.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

class SearchAndReview : public ::testing::Test {
 protected:
  void SetUp() override { test::LoadFixtureQuestionnaire(); }
  NavigationState& nav() { return TheCase().nav; }
  test::TempFolder folder_;
};

TEST_F(SearchAndReview, AWordTypedListsItsSymptomsWithGradeAndPageAndEnterGoesThere) {
  TheCase().text[3] = '5';
  test::UiHarness ui;
  ui.Check([&] { EXPECT_TRUE(ui.ScreenHas("F4 Chercher │ F5 Relecture")); })
      .Keys({kbF4})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcSearch);
        EXPECT_TRUE(ui.ScreenHas("Chercher un symptôme"));
        EXPECT_TRUE(ui.ScreenHas("(un mot ou une partie d'un mot)"));
      })
      .Type("BRU")  // the index's "Brulure", case aside
      .Check([&] {
        EXPECT_EQ(ui.Cols(2, 1, 22), " Mot cherché : BRU_   ");
        EXPECT_TRUE(ui.ScreenHas("1 symptôme trouvé"));
        EXPECT_EQ(ui.Cols(4, 1, 60), test::PadTo("  5   Brulure (index)", 50) + "  P Page 8");
      })
      .Keys({kbBack, kbBack, kbBack})
      .Type("ptome 4")
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("10 symptômes trouvés")); })  // 4, 40 to 48
      .Keys({kbDown})
      .Check([&] { EXPECT_EQ(ui.Cols(5, 7, 11), "Symptome 40"); })
      .Type("zz")
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("aucun symptôme ne le contient")); })
      .Keys({kbEnter})  // nothing to go to
      .Keys({kbBack, kbBack, kbEnter})
      .Check([&] {
        // Symptom 4: page 8, sub-chapter 6 of chapter 1.
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3);
        EXPECT_EQ(nav().currentSubChapter, 6);
        EXPECT_EQ(nav().currentSymptom, 4);
      });
  ui.Run([&] { RunChapters(); });
  EXPECT_EQ(ui.Beeps(), 1);
}

// A row cuts words past its column; the bottom frame shows the chosen match's words whole,
// with its page when both fit, and follows the choice.
TEST_F(SearchAndReview, TheChosenMatchsWholeWordsStandOnTheBottomFrame) {
  const std::string words = "Symptome 4 aux mots bien trop longs pour tenir dans leur colonne";
  std::vector<std::string> lines = test::FixtureLines();
  for (std::string& line : lines) {
    if (line == test::SymptomLine("Symptome 4")) line = test::SymptomLine(words);
  }
  test::WriteDosFile("QUEST-fr.Txt", lines);
  ASSERT_EQ(LoadQuestionnaire(
                TheQuestionnaire(), [](std::string_view name) { FAIL() << "missing " << name; },
                [](std::string_view) {}),
            std::nullopt);
  test::UiHarness ui;
  const auto frame = [&] { return ui.RowCp850(23).substr(0, 80); };
  ui.Keys({kbF4})
      .Check([&] { EXPECT_EQ(frame(), "\xC8" + std::string(78, '\xCD') + "\xBC"); })
      .Type("ptome 4")
      .Check([&] {
        EXPECT_EQ(ui.Cols(4, 7, 44), words.substr(0, 44));  // the row cuts them
        EXPECT_EQ(frame().substr(0, words.size() + 3), "\xC8 " + words + " ") << frame();
      })
      .Keys({kbDown})
      .Check([&] {
        const std::string note = "\xC8 Symptome 40 : P Page 26 \xCD";
        EXPECT_EQ(frame().substr(0, note.size()), note);
      })
      .Type("zz")
      .Check([&] { EXPECT_EQ(frame(), "\xC8" + std::string(78, '\xCD') + "\xBC"); })
      .Keys({kbEsc});
  ui.Run([&] { RunChapters(); });
}

// A match's row fills its width but for the last column, where the list shows its arrows.
TEST_F(SearchAndReview, AMatchsRowLeavesItsLastColumnToTheListsArrows) {
  const WordSearch search(TheQuestionnaire());
  const std::vector<WordMatch> found = search.Find("ptome 40");
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(SearchRowText(search, found[0], '5', 17), "  5   Symptome 4 ");
  EXPECT_EQ(SearchRowText(search, found[0], '-', 60),
            test::PadTo("      Symptome 40", 52) + "P Page  ");
}

TEST_F(SearchAndReview, TheReviewListsEveryAnsweredLineAndEnterGoesToIt) {
  for (const auto& [s, c] : {std::pair{2, '7'}, {1, '0'}, {40, '9'}}) TheCase().text[s] = c;
  test::UiHarness ui;
  ui.Keys({kbF5})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcReview);
        EXPECT_TRUE(ui.ScreenHas("Relecture du cas"));
        // The rows inside the frame, trailing blanks removed.
        std::string rows;
        for (int y = 2; y <= 11; ++y) {
          std::string row = ui.Cols(y, 1, 60);
          row.erase(row.find_last_not_of(' ') + 1);
          rows += row + "\n";
        }
        EXPECT_EQ(rows,
                  " 3 lignes notées, dont 1 notée 0 (absent).\n"
                  " Chapitre 1\n"
                  "   Sous-chapitre 5\n"
                  "     0  Symptome 1\n"
                  "     7  Symptome 2\n"
                  "\n"
                  " Chapitre 4\n"
                  "   Sous-chapitre 24\n"
                  "     9  Symptome 40\n"
                  "\n");
      })
      .Keys({kbDown, kbDown, kbEnter})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3);
        EXPECT_EQ(nav().currentChapter, 4);
        EXPECT_EQ(nav().currentSymptom, 40);
      });
  ui.Run([&] { RunChapters(); });
}

// Beside the title of each chapter and sub-chapter, the number of its lines answered.
TEST_F(SearchAndReview, TheChapterListsCountTheAnsweredLines) {
  for (const auto& [s, c] : {std::pair{2, '7'}, {1, '0'}, {40, '9'}}) TheCase().text[s] = c;
  test::UiHarness ui;
  ui.Check([&] {
      EXPECT_EQ(ui.Cols(3, 1, 20), "  C Chapitre 1 (2)  ");
      EXPECT_EQ(ui.Cols(4, 1, 20), "  C Chapitre 2      ");
      EXPECT_EQ(ui.Cols(6, 1, 20), "  C Chapitre 4 (1)  ");
    })
      .Keys({kbEnter})
      .Check([&] { EXPECT_EQ(ui.Cols(3, 1, 24), "  M Sous-chapitre 5 (2) "); });
  ui.Run([&] { RunChapters(); });
}

}  // namespace
}  // namespace lisdor
