#include "questionnaire/screens/index_window.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "questionnaire/screens/questionnaire_levels.h"
#include "questionnaire/screens/screen_fixture.h"
#include "shell/commands.h"
#include "support/temp_folder.h"
#include "tv/keys.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

constexpr uint8_t kNormal = 0x1F;
constexpr uint8_t kHighlight = 0x20;
constexpr int kListColumn = 23;  // entry top + r on screen row 1 + r
constexpr int kListWidth = 31;

// An index line as the list shows it: a blank before its number column.
std::string Shown(const std::string& line) {
  return line.substr(0, 26) + ' ' + line.substr(26);
}

class IndexScreen : public ::testing::Test {
 protected:
  void SetUp() override { test::LoadFixtureQuestionnaire(); }
  NavigationState& nav() { return TheCase().nav; }
  std::string Entry(test::UiHarness& ui, int row) {
    return ui.RowCp850(row).substr(kListColumn, kListWidth);
  }

  test::TempFolder folder_;
};

TEST_F(IndexScreen, ALetterOpensTheListWhereItsEntriesStart) {
  test::UiHarness ui;
  ui.Type("c")
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep4);
        EXPECT_TRUE(ui.ScreenHas("Index alphabétique"));
        EXPECT_EQ(nav().indexSelected, 7);  // no C: the first D
        EXPECT_EQ(nav().indexTop, 7);
        EXPECT_EQ(Entry(ui, 1), test::PadTo("Dent fautive", kListWidth));
        EXPECT_EQ(ui.Attr(kListColumn, 1), kHighlight);
        // Only the entry's text is highlighted: "Dent fautive" is 12 characters.
        EXPECT_EQ(ui.Attr(kListColumn + 11, 1), kHighlight);
        EXPECT_EQ(ui.Attr(kListColumn + 12, 1), kNormal);
        EXPECT_EQ(Entry(ui, 3), Shown(test::IndexLine("Zele", 6)));
        EXPECT_EQ(Entry(ui, 4), std::string(kListWidth, ' '));  // after the last entry
        // The rows end above the bottom frame, which shows the letter typed.
        EXPECT_EQ(ui.RowCp850(23).substr(kListColumn - 1, kListWidth + 4),
                  "\xC8\xCD c " + std::string(29, '\xCD') + "\xBC");
      })
      .Type("B")
      .Check([&] {
        EXPECT_EQ(nav().indexSelected, 4);
        EXPECT_EQ(Entry(ui, 1), Shown(test::IndexLine("Bavard", 47)));
      })
      .Type("z")
      .Check([&] { EXPECT_EQ(nav().indexSelected, 9); })
      .Type("*")
      .Check([&] {
        EXPECT_EQ(ui.Beeps(), 1);
        EXPECT_EQ(nav().indexSelected, 9);
      });
  ui.Run([&] { RunChapters(); });
}

TEST_F(IndexScreen, AScreenLosingARowKeepsTheSelectionShown) {
  SymptomIndex& index = TheQuestionnaire().index;
  for (int n = 10; n <= 40; ++n) {
    index.entries[n].text = test::IndexLine("Zele", 6);
    index.entries[n].symptomNo = 6;
  }
  index.count = 40;
  test::UiHarness ui;
  ui.Type("a").Check([&] {
    nav().indexTop = 1;
    nav().indexSelected = 22;  // the last of 22 rows
  });
  ui.terminal().PushResize(80, 24);
  ui.Check([&] {
    // 21 rows now (screen rows 1 to 21): the selection on the last of them.
    EXPECT_EQ(nav().indexTop, 2);
    EXPECT_EQ(ui.Attr(kListColumn, 21), kHighlight);
    EXPECT_EQ(ui.RowCp850(22).substr(kListColumn - 1, 1), "\xC8");
  });
  ui.Run([&] { RunChapters(); });
}

TEST_F(IndexScreen, AKeyWordOfTwentySixCharactersKeepsABlankBeforeItsNumber) {
  const std::string word = "Brulure des yeux et du nez";  // 26 characters
  TheQuestionnaire().index.entries[5].text = word + "S  3";
  test::UiHarness ui;
  ui.Type("b").Check([&] { EXPECT_EQ(Entry(ui, 2), word + " S  3"); });
  ui.Run([&] { RunChapters(); });
}

TEST_F(IndexScreen, DownSkipsBlankEntriesAndStopsAtTheLast) {
  test::UiHarness ui;
  std::vector<int> seen;
  const auto note = [&] { seen.push_back(nav().indexSelected); };
  ui.Type("a").Keys({kbDown}).Check(note).Keys({kbDown}).Check(note).Keys({kbDown}).Check(note);
  ui.Keys({kbDown}).Check(note).Keys({kbDown}).Check(note).Keys({kbDown}).Check(note);
  ui.Keys({kbDown})
      .Check(note)
      .Check([&] {
        EXPECT_EQ(ui.Attr(kListColumn, 9), kHighlight);  // entry 9 with top 1
      })
      .Keys({kbUp})
      .Check(note)
      .Keys({kbUp, kbUp, kbUp, kbUp, kbUp, kbUp, kbUp})
      .Check(note);
  ui.Run([&] { RunChapters(); });
  EXPECT_EQ(seen, (std::vector<int>{2, 4, 5, 7, 8, 9, 9, 8, 1}));
}

TEST_F(IndexScreen, EnterOnASymptomOfThePageShownMovesTheHighlight) {
  test::UiHarness ui;
  ui.Keys({kbEnter, kbEnter})
      .Check([&] { EXPECT_EQ(nav().currentSymptom, 1); })
      .Type("a")
      .Keys({kbDown, kbEnter})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3);
        EXPECT_FALSE(ui.ScreenHas("Index alphabétique"));
        EXPECT_NE(ui.Row(2).find("P Page 7"), std::string::npos);
        EXPECT_EQ(nav().currentSymptom, 2);
        EXPECT_EQ(nav().pendingSymptom, 0);
        EXPECT_EQ(nav().pendingSubChapter, 0);
        EXPECT_EQ(ui.Attr(74, 5), kHighlight);
        EXPECT_NE(ui.Attr(74, 4), kHighlight);
      })
      .Type("5")
      .Check([&] { EXPECT_EQ(TheCase().text[2], '5'); });
  ui.Run([&] { RunChapters(); });
  EXPECT_EQ(ui.Beeps(), 0);
}

TEST_F(IndexScreen, EnterOnASymptomElsewhereOpensItsChapterAndPage) {
  test::UiHarness ui;
  ui.Keys({kbEnter, kbEnter})
      .Type("b")  // Bavard: symptom 47, sub-chapter 28 of chapter 4
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3);
        EXPECT_EQ(nav().currentChapter, 4);
        EXPECT_EQ(nav().currentSubChapter, 28);
        EXPECT_EQ(nav().currentSymptom, 47);
        EXPECT_EQ(nav().currentPage, 30);
        EXPECT_NE(ui.Row(2).find("P Page 30"), std::string::npos);
        EXPECT_NE(ui.Row(1).find("P Chapitre 4"), std::string::npos);
        EXPECT_EQ(ui.Attr(74, 4), kHighlight);  // the first symptom of the page
      })
      .Type("b")
      .Keys({kbDown, kbEnter})  // Brulure: symptom 3, sub-chapter 6 of chapter 1
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 1);
        EXPECT_EQ(nav().currentSubChapter, 6);
        EXPECT_EQ(nav().currentSymptom, 3);
      })
      .Keys({kbEsc, kbEsc})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep1);
        EXPECT_EQ(nav().currentChapter, 1);
      })
      .Type("z")  // from the main chapters: Zele, symptom 6 on page 9
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3);
        EXPECT_EQ(nav().currentSubChapter, 7);
        EXPECT_EQ(nav().currentSymptom, 6);
      })
      .Keys({kbEsc})
      .Check([&] { EXPECT_EQ(nav().currentSubChapter, 7); });
  ui.Run([&] { RunChapters(); });
  EXPECT_EQ(ui.Beeps(), 0);
}

TEST_F(IndexScreen, EnterOnAnEntryWithoutSymptomKeepsTheIndexOpen) {
  test::UiHarness ui;
  const auto stillOpen = [&] {
    EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep4);
    EXPECT_TRUE(ui.ScreenHas("Index alphabétique"));
    EXPECT_EQ(nav().pendingSymptom, 0);
  };
  ui.Type("d")
      .Keys({kbEnter})  // a line in error
      .Check(stillOpen)
      .Keys({kbDown, kbEnter})  // symptom 200, beyond the questionnaire
      .Check(stillOpen)
      .Type("a")
      .Keys({kbDown, kbDown, kbUp, kbUp, kbDown})  // 2, 4, 2, 1, 2
      .Check([&] { EXPECT_EQ(nav().indexSelected, 2); });
  ui.Run([&] { RunChapters(); });
}

TEST_F(IndexScreen, EscapeReturnsToTheSameScreen) {
  test::UiHarness ui;
  std::string before;
  ui.Keys({kbEnter, kbDown})
      .Check([&] { before = ui.Rows(0, 24); })
      .Type("m")
      .Check([&] { EXPECT_NE(ui.Rows(0, 24), before); })
      .Keys({kbEsc})
      .Check([&] {
        EXPECT_EQ(ui.Rows(0, 24), before);
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep2);
        EXPECT_EQ(nav().currentSubChapter, 6);
      });
  ui.Run([&] { RunChapters(); });
}

TEST_F(IndexScreen, RunIndexResults) {
  struct Case {
    std::vector<uint16_t> keys;
    int result;
  };
  const Case cases[] = {
      {{kbEsc}, 0},
      {{kbAltX}, cmQuit},
      {{kbF1}, cmBegin},
      {{kbDown, kbEnter}, cmCancel},  // Appetit, symptom 2: not on the page shown
  };
  for (const Case& c : cases) {
    test::UiHarness ui;
    for (uint16_t key : c.keys) ui.Keys({key});
    int result = -1;
    ui.Run([&] {
      ui.app().SetHelpCtx(hcCaseStep1);
      result = RunIndex('a');
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep1);  // restored
  }
}

// Letters typed in a row narrow the jump; a pause of a second or Backspace starts again. The
// letters show on the bottom frame; each entry shows the grade already given to its symptom.
TEST_F(IndexScreen, LettersTypedInARowNarrowTheJump) {
  SetTestSteadyMilliseconds(0);
  TheCase().text[2] = '7';
  test::UiHarness ui;
  const auto frame = [&] { return ui.RowCp850(23).substr(kListColumn + 1, 6); };
  const auto at = [&](int entry, const std::string& typed) {
    return [&, entry, typed] {
      EXPECT_EQ(nav().indexSelected, entry) << typed;
      std::string shown = typed.empty() ? "" : " " + typed + " ";
      shown.resize(6, '\xCD');  // the frame's line after the letters
      EXPECT_EQ(frame(), shown) << typed;
    };
  };
  ui.Type("a").Check(at(1, "a")).Check([&] {
    EXPECT_EQ(ui.Cols(1, kListColumn + 32, 1), " ");  // symptom 1 unanswered
    // The chosen row's bar covers the grade column, answered or not.
    EXPECT_EQ(ui.Attr(kListColumn + 32, 1), kHighlight);
  });
  ui.Type("p").Check(at(2, "ap")).Check([&] {
    EXPECT_EQ(ui.Cols(1, kListColumn, 33), "Appetit                    S  2 7");
  });
  // "apb" begins no entry: the letter starts again alone.
  ui.Type("b").Check(at(4, "b")).Type("r").Check(at(5, "br"));
  ui.Check([] { SetTestSteadyMilliseconds(1000); }).Type("a").Check(at(1, "a"));
  ui.Keys({kbBack}).Check(at(1, "")).Type("d").Check(at(7, "d"));
  ui.Run([&] { RunChapters(); });
  SetTestSteadyMilliseconds(std::nullopt);
  TheCase().text[2] = '-';
  EXPECT_EQ(ui.Beeps(), 0);
}

}  // namespace
}  // namespace lisdor
