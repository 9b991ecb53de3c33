/*
 * Checks the welcome screen and how the application handles events around it. The drawing tests
 * call Run with an empty body, then read text and colour attributes back from the screen. The
 * others queue keys before RunApp, or hand events straight to the application, and check what
 * ended the run or whether the event was taken.
 */
#include <gtest/gtest.h>

#include "shell/commands.h"
#include "shell/welcome_window.h"
#include "support/temp_folder.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

TEST(WelcomeScreen, ShowsTitleClockAboutTextAndStatusLineInTheColourPalette) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.Run([] {});
  EXPECT_EQ(ui.Row(0),
            "Système expert \"Lisdor\" 2.6 (00.08)              Mercredi 23 Décembre 2026  9 05");
  for (int i = 0; i < 23; ++i) {
    std::string line(AboutText()[static_cast<size_t>(i)]);
    // Only the length of the about line is compared; what follows it in the row is not checked
    // here.
    EXPECT_EQ(ui.Row(1 + i).substr(0, line.size()), line) << "about line " << i;
  }
  EXPECT_EQ(ui.Trimmed(24), " Alt-X Quitter │ F1 Début │");
  EXPECT_EQ(ui.Attr(0, 0), 0x20);    // title line: application colour 2
  EXPECT_EQ(ui.Attr(79, 0), 0x20);   // clock
  EXPECT_EQ(ui.Attr(0, 1), 0x1F);    // about text: blue window colour 1
  EXPECT_EQ(ui.Attr(79, 23), 0x1F);  // the rest of a row is blank in the same colour
  EXPECT_EQ(ui.Attr(0, 24), 0x20);   // status line
}

TEST(WelcomeScreen, WholeScreenMatchesItsGoldenFile) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.Run([] {});
  EXPECT_TRUE(test::ScreenMatchesGolden(ui, LISDOR_SOURCE_DIR "/tests/shell/data/welcome_screen.txt"));
}

TEST(WelcomeScreen, AnyArgumentSelectsTheMonochromeSetUp) {
  test::TempFolder dir;
  test::UiHarness ui(AppOptions{1});
  ui.Run([] {});
  EXPECT_EQ(ui.Attr(0, 0), 0x70);
  EXPECT_EQ(ui.Attr(0, 1), 0x07);
  EXPECT_EQ(ui.Attr(0, 24), 0x70);
}

TEST(WelcomeScreen, ATerminalWithoutColoursSelectsTheMonochromeSetUp) {
  test::TempFolder dir;
  test::UiHarness ui(AppOptions{}, ColourMode::kMonochrome);
  ui.Run([] {});
  EXPECT_EQ(ui.Attr(0, 1), 0x07);
}

TEST(WelcomeScreen, AltXEndsTheApplicationWithQuit) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.Keys({kbDown, CharKey('x'), kbAltX});
  // cmQuit alone does not prove that Alt-X worked, since running out of scripted keys can end a
  // loop with cmQuit too; hence the check of ScriptEnded.
  EXPECT_EQ(ui.RunApp(), cmQuit);
  EXPECT_FALSE(ui.terminal().ScriptEnded());  // ended by Alt-X, not by the end of the keys
}

TEST(WelcomeScreen, F1StartsTheCaseFlowAndAltXThereEndsTheProgram) {
  test::TempFolder dir;
  test::UiHarness ui;
  // F1 reaches the application as cmBegin, which the status line binds to it in the welcome
  // context.
  ui.Keys({kbF1}).Check([&] { EXPECT_TRUE(ui.ScreenHas("Profil de :")); }).Keys({kbAltX});
  EXPECT_EQ(ui.RunApp(), cmQuit);
  EXPECT_FALSE(ui.terminal().ScriptEnded());
}

TEST(WelcomeScreen, BeginOutsideTheWelcomeContextIsLeftToTheScreenThatSetIt) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.app().SetHelpCtx(hcCaseStep1);
  TEvent e = TEvent::Command(cmBegin);
  ui.app().HandleEvent(e);
  EXPECT_EQ(e.what, evCommand);  // not taken: no case was started
}

TEST(WelcomeScreen, TheSecondOfTwoPutEventsIsTheOneDelivered) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.app().PutEvent(TEvent::Command(cmBegin));
  // Only one put event is pending at a time, so this key replaces the command before it.
  ui.app().PutEvent(TEvent::Key(CharKey('?')));
  TEvent e;
  ui.app().GetEvent(e);
  EXPECT_EQ(e.what, evKeyDown);
  EXPECT_EQ(e.keyCode, CharKey('?'));
  EXPECT_TRUE(ui.app().EventSeen());
}

TEST(WelcomeScreen, ProfileTitleShowsEighteenCharactersOfTheName) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.app().SetTitle(hcCaseStep1);
  ui.Run([] {});
  // The title has the 44 columns left of the clock: 14 for "S.E.Lisdor." with its blanks, 12 for
  // "Profil de : " and 18 for the name, shown as dots while it is empty.
  EXPECT_EQ(ui.Cols(0, 0, 44), "S.E.Lisdor.   Profil de : ..................");
  ui.app().SetTitle(hcWelcome);
  ui.Run([] {});
  EXPECT_EQ(ui.Cols(0, 0, 35), "Système expert \"Lisdor\" 2.6 (00.08)");
}

}  // namespace
}  // namespace lisdor
