/*
 * Scripts keystrokes against the questionnaire's three nested levels (main chapters, sub-chapters,
 * symptom page) and checks the screen, the navigation state and the stored answers after them.
 * Each test first queues keys, typed text and checks on a UiHarness; nothing is played until
 * ui.Run calls RunChapters, so the checks see the levels while they are open. Code after ui.Run
 * sees what remains once they have closed. The case is a program-wide object that the screens and
 * the tests share, so the fixture starts each test from a fresh one.
 */
#include "questionnaire/screens/questionnaire_levels.h"

#include <gtest/gtest.h>

#include "questionnaire/screens/screen_fixture.h"
#include "shell/commands.h"
#include "support/temp_folder.h"
#include "tv/keys.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

// Colours of a blue window: normal text and highlight.
constexpr uint8_t kNormal = 0x1F;
// In a text-mode attribute the high digit is the background and the low digit the text: 0x1F is
// white on blue, 0x20 black on green.
constexpr uint8_t kHighlight = 0x20;

// Screen rows: main chapter k on row k + 2; sub-chapter k of chapter 1 on row k - 2; on a
// symptom page, its first symptom on row 4 and the answer in column 74.
constexpr int kAnswerColumn = 74;

class QuestionnaireLevels : public ::testing::Test {
 protected:
  // Besides loading the questions this replaces the shared case, so answers and positions left by
  // an earlier test cannot reach the next one.
  void SetUp() override { test::LoadFixtureQuestionnaire(); }
  // Gives a reference into the live case, so that a check reads the position as it is when the
  // script reaches it.
  NavigationState& nav() { return TheCase().nav; }

  // Built before SetUp runs, so the folder is there when the fixture writes its questionnaire and
  // index files.
  test::TempFolder folder_;
};

// Goes through all three levels and follows two answers from the key typed, to the case text, to
// the screen, and at last to the profile.
TEST_F(QuestionnaireLevels, WalksDownToASymptomPageAndAnswers) {
  test::UiHarness ui;
  ui.Check([&] {
      EXPECT_NE(ui.Row(1).find("P Chapitres"), std::string::npos);
      EXPECT_NE(ui.Row(3).find("C Chapitre 1"), std::string::npos);
      EXPECT_EQ(ui.Attr(1, 3), kHighlight);
      EXPECT_EQ(ui.Attr(1, 4), kNormal);
      // Only the item's text is highlighted (63 characters), not the rest of its row.
      EXPECT_EQ(ui.Attr(63, 3), kHighlight);
      EXPECT_EQ(ui.Attr(64, 3), kNormal);
    })
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_NE(ui.Row(1).find("P Chapitre 1"), std::string::npos);
        EXPECT_EQ(ui.Attr(1, 3), kHighlight);  // sub-chapter 5
        EXPECT_EQ(nav().currentSubChapter, 5);
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep2);
      })
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_NE(ui.Row(2).find("P Page 7"), std::string::npos);
        EXPECT_NE(ui.Row(4).find("S Symptome 1"), std::string::npos);
        // The CP850 row has one byte per screen column, so offsets are columns: '=' in 72, a blank
        // in 73, the answer in 74. The UTF-8 text of Row is only searched, since an accented
        // letter takes more than one byte there.
        EXPECT_EQ(ui.RowCp850(4).substr(72, 3), "= -");  // the answer two columns after '='
        EXPECT_EQ(nav().currentSymptom, 1);
        EXPECT_EQ(ui.Attr(kAnswerColumn, 4), kHighlight);
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3);
      })
      .Type("3")
      .Check([&] {
        // The text is indexed by symptom number, and an accepted answer also moves the highlight
        // to the next symptom.
        EXPECT_EQ(TheCase().text[1], '3');
        EXPECT_EQ(nav().currentSymptom, 2);
        EXPECT_EQ(ui.Attr(kAnswerColumn, 4), kNormal);
        EXPECT_EQ(ui.Attr(kAnswerColumn, 5), kHighlight);
        // The whole current line is highlighted, blanks before the answer included.
        for (int x : {1, 40, kAnswerColumn - 1}) {
          EXPECT_EQ(ui.Attr(x, 5), kHighlight) << x;
          EXPECT_EQ(ui.Attr(x, 4), kNormal) << x;
        }
      })
      .Type("0")  // on the last symptom of the page: the highlight stays, the note says why
      .Check([&] {
        EXPECT_EQ(TheCase().text[2], '0');
        EXPECT_EQ(nav().currentSymptom, 2);
        EXPECT_NE(ui.Row(23).find("Dernière ligne de la page : PgDn pour la suivante"),
                  std::string::npos);
      })
      .Keys({kbUp})
      .Check([&] {
        EXPECT_EQ(nav().currentSymptom, 1);
        EXPECT_EQ(ui.Row(23).find("Dernière"), std::string::npos);  // the frame whole again
      })
      .Type("_")
      .Check([&] {
        // An underscore is accepted as "not answered" and stored as '-', which erases the '3'
        // typed before.
        EXPECT_EQ(TheCase().text[1], '-');
        EXPECT_EQ(ui.RowCp850(4)[kAnswerColumn], '-');
        // Symptom 2 keeps its own answer when symptom 1 is cleared.
        EXPECT_EQ(ui.RowCp850(5)[kAnswerColumn], '0');
      })
      .Type("7")
      .Keys({kbDown})  // Down still wraps to the first symptom
      .Type("-")
      .Check([&] {
        // The '7' went to symptom 2, the last of the page, so the highlight stayed there; Down
        // wrapped to symptom 1, which took the '-' and moved on to symptom 2 again. The '8' typed
        // next therefore replaces the '7'.
        EXPECT_EQ(TheCase().text[2], '7');
        EXPECT_EQ(TheCase().text[1], '-');
        EXPECT_EQ(nav().currentSymptom, 2);
      })
      .Type("8")
      .Keys({kbEsc, kbEsc, kbEsc});
  // Starts at a value other than the expected 0, so the check below proves that RunChapters
  // returned it.
  int result = -1;
  ui.Run([&] { result = RunChapters(); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ui.Beeps(), 0);
  EXPECT_EQ(ui.app().HelpCtx(), hcWelcome);
  // The answers reached the case profile when the questionnaire closed.
  EXPECT_EQ(TheCase().profile[1], kNotAnswered);
  // The last answer typed counts: symptom 2 went from '0' to '7' to '8', and the profile holds the
  // number 8, not the character.
  EXPECT_EQ(TheCase().profile[2], 8);
  EXPECT_TRUE(TheCase().profileModified);
}

// Wrapping stays inside the open list: chapters run from 1 to 4, the sub-chapters of chapter 1
// from 5 to 10, and page 7 holds symptoms 1 and 2.
TEST_F(QuestionnaireLevels, DownAndUpWrapOnEveryLevel) {
  test::UiHarness ui;
  ui.Keys({kbUp})
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 4);
        EXPECT_EQ(ui.Attr(1, 6), kHighlight);
        EXPECT_EQ(ui.Attr(1, 3), kNormal);
      })
      .Keys({kbDown})
      .Check([&] { EXPECT_EQ(nav().currentChapter, 1); })
      .Keys({kbDown, kbUp, kbEnter, kbUp})
      .Check([&] { EXPECT_EQ(nav().currentSubChapter, 10); })
      .Keys({kbDown})
      .Check([&] {
        EXPECT_EQ(nav().currentSubChapter, 5);
        EXPECT_EQ(ui.Attr(1, 3), kHighlight);
      })
      .Keys({kbEnter, kbUp})
      .Check([&] { EXPECT_EQ(nav().currentSymptom, 2); })
      .Keys({kbDown})
      .Check([&] { EXPECT_EQ(nav().currentSymptom, 1); })
      .Keys({kbEnter})  // Enter moves on like Down
      .Check([&] { EXPECT_EQ(nav().currentSymptom, 2); });
  ui.Run([&] { RunChapters(); });
  EXPECT_EQ(ui.Beeps(), 0);
}

// Page Down on a symptom page goes round from the end of the questionnaire to its start, across
// main chapters, whereas Page Up stops at the first page.
TEST_F(QuestionnaireLevels, PageDownOnTheLastSubChapterOpensTheFirst) {
  test::UiHarness ui;
  ui.Keys({kbUp, kbEnter, kbUp, kbEnter})
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 4);
        EXPECT_EQ(nav().currentSubChapter, 28);
        EXPECT_NE(ui.Row(2).find("P Page 30"), std::string::npos);
      })
      .Keys({kbPgDn})
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 1);
        EXPECT_EQ(nav().currentSubChapter, 5);
        EXPECT_EQ(nav().currentSymptom, 1);
        EXPECT_EQ(nav().currentPage, 7);
        // The pending fields carry a request to move; they must be back at 0 once it is done, as a
        // symptom left there would be opened at the next start (see
        // APendingSymptomOpensItsPageAtOnce).
        EXPECT_EQ(nav().pendingChapter, 0);
        EXPECT_EQ(nav().pendingSubChapter, 0);
        EXPECT_EQ(nav().pendingSymptom, 0);
        EXPECT_NE(ui.Row(2).find("P Page 7"), std::string::npos);
        EXPECT_NE(ui.Row(1).find("P Chapitre 1"), std::string::npos);  // the level behind
        EXPECT_EQ(ui.Attr(kAnswerColumn, 4), kHighlight);
      })
      .Keys({kbPgUp})  // nothing before sub-chapter 5
      .Check([&] {
        EXPECT_EQ(nav().currentSubChapter, 5);
        EXPECT_EQ(nav().currentSymptom, 1);
        EXPECT_NE(ui.Row(2).find("P Page 7"), std::string::npos);
      })
      .Keys({kbPgDn})
      .Check([&] {
        EXPECT_EQ(nav().currentSubChapter, 6);
        // Symptoms are numbered through the whole questionnaire, not per page: page 7 holds 1 and
        // 2, so page 8 opens at 3.
        EXPECT_EQ(nav().currentSymptom, 3);
        EXPECT_NE(ui.Row(2).find("P Page 8"), std::string::npos);
      })
      .Keys({kbPgUp})
      .Check([&] {
        EXPECT_EQ(nav().currentSubChapter, 5);
        EXPECT_EQ(nav().currentSymptom, 1);
      })
      .Keys({kbEsc})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep2);
        // Escape uncovers the sub-chapters of chapter 1, not those of chapter 4 from which the
        // page was first opened: the jump changed the level behind as well.
        EXPECT_EQ(nav().currentChapter, 1);
        EXPECT_EQ(ui.Attr(1, 3), kHighlight);
      });
  ui.Run([&] { RunChapters(); });
  // Page Up with nothing before it is ignored in silence, not refused with a beep.
  EXPECT_EQ(ui.Beeps(), 0);
}

TEST_F(QuestionnaireLevels, PageDownAndUpOnTheSubChaptersSwitchMainChapter) {
  test::UiHarness ui;
  ui.Keys({kbEnter, kbDown, kbPgDn})
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 2);
        // The new chapter opens at its first sub-chapter; the place held in the old list, here the
        // second, is not carried over.
        EXPECT_EQ(nav().currentSubChapter, 11);
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep2);
        EXPECT_NE(ui.Row(1).find("P Chapitre 2"), std::string::npos);
      })
      .Keys({kbPgUp})
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 1);
        EXPECT_EQ(nav().currentSubChapter, 5);
      })
      .Keys({kbPgUp})  // nothing before chapter 1
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 1);
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep2);
      })
      .Keys({kbUp, kbPgDn, kbPgDn, kbPgDn, kbPgDn})  // chapter 4 wraps to 1
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 1);
        // Four presses from chapter 1 pass through 2, 3 and 4 and come back to 1, whose list opens
        // at 5 although it was left on 10.
        EXPECT_EQ(nav().currentSubChapter, 5);
      });
  ui.Run([&] { RunChapters(); });
  EXPECT_EQ(ui.Beeps(), 0);
}

TEST_F(QuestionnaireLevels, EscapeGoesBackOneLevelKeepingTheHighlight) {
  test::UiHarness ui;
  ui.Keys({kbDown, kbEnter, kbDown, kbEnter, kbDown})
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 2);
        EXPECT_EQ(nav().currentSubChapter, 12);
        EXPECT_EQ(nav().currentSymptom, 16);
      })
      .Keys({kbEsc})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep2);
        // A number of 0 means that the level is not open; closing a page clears the symptom but
        // keeps the sub-chapter it belongs to.
        EXPECT_EQ(nav().currentSymptom, 0);
        EXPECT_EQ(nav().currentSubChapter, 12);
        EXPECT_EQ(ui.Attr(1, 4), kHighlight);  // second sub-chapter of the page
        EXPECT_EQ(ui.Attr(1, 3), kNormal);
      })
      .Keys({kbEsc})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep1);
        EXPECT_EQ(nav().currentSubChapter, 0);
        EXPECT_EQ(ui.Attr(1, 4), kHighlight);  // chapter 2
      })
      .Keys({kbEnter})  // the sub-chapters open at the first again
      .Check([&] { EXPECT_EQ(nav().currentSubChapter, 11); })
      .Keys({kbEsc, kbEsc});
  int result = -1;
  ui.Run([&] { result = RunChapters(); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(nav().currentChapter, 0);
}

TEST_F(QuestionnaireLevels, ARefusedKeyBeepsAndChangesNothing) {
  test::UiHarness ui;
  std::string before;
  // Captures the snapshot by reference, so the same check serves each level once a new picture has
  // been taken there.
  const auto same = [&] { EXPECT_EQ(ui.Rows(0, 24), before); };
  ui.Check([&] { before = ui.Rows(0, 24); })
      .Type("*")
      .Check(same)
      .Keys({kbF2})
      .Check(same)
      .Keys({kbEnter})
      .Check([&] { before = ui.Rows(0, 24); })
      .Type("*")
      .Check(same)
      .Keys({kbEnter})
      .Check([&] { before = ui.Rows(0, 24); })
      .Type("*")
      .Check([&] {
        EXPECT_EQ(ui.Rows(0, 24), before);
        EXPECT_EQ(nav().currentSymptom, 1);
        EXPECT_EQ(TheCase().text[1], '-');
        // One beep for each refused key: '*' on each of the three levels and F2 on the main
        // chapters.
        EXPECT_EQ(ui.Beeps(), 4);
      })
      .Type("?")  // the summary opens, and Esc comes back to the symptom page
      .Check([&] { EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep5); })
      .Keys({kbEsc})
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3);
        EXPECT_EQ(nav().currentSymptom, 1);
      });
  ui.Run([&] { RunChapters(); });
}

TEST_F(QuestionnaireLevels, QuitAndBeginCloseAllLevels) {
  // Both keys are pressed on a symptom page, so the command has to pass up through two more levels
  // before RunChapters returns it.
  for (const uint16_t key : {kbAltX, kbF1}) {
    test::UiHarness ui;
    ui.Keys({kbEnter, kbEnter, key});
    int result = -1;
    ui.Run([&] { result = RunChapters(); });
    EXPECT_EQ(result, key == kbAltX ? cmQuit : cmBegin);
    EXPECT_EQ(nav().currentChapter, 0);
    EXPECT_EQ(nav().currentSubChapter, 0);
    EXPECT_EQ(nav().currentSymptom, 0);
  }
}

TEST_F(QuestionnaireLevels, APendingSymptomOpensItsPageAtOnce) {
  // Only the symptom is given; its chapter and sub-chapter are worked out from it. It is set after
  // SetUp, which would otherwise clear it with the rest of the case.
  nav().pendingSymptom = 47;
  test::UiHarness ui;
  // No key comes before this check, so the page must have opened by itself.
  ui.Check([&] {
    EXPECT_EQ(nav().currentChapter, 4);
    EXPECT_EQ(nav().currentSubChapter, 28);
    EXPECT_EQ(nav().currentSymptom, 47);
    EXPECT_NE(ui.Row(2).find("P Page 30"), std::string::npos);
  });
  ui.Run([&] { RunChapters(); });
}

}  // namespace
}  // namespace lisdor
