#include "shell/screen_window.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/welcome_window.h"
#include "support/temp_folder.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

// Ends with the command of a key: '0' stores 0 (which does not end), Esc ends with cmCancel.
class KeyScreen : public TScreenWindow {
 public:
  KeyScreen() : TScreenWindow(TRect(0, 0, 80, 23), "Essai") {}
  void HandleEvent(TEvent& e) override {
    if (e.what == evKeyDown && e.CharCode() == '0') {
      EndModal(0);
      ++zeros;
      ClearEvent(e);
    } else if (e.what == evCommand && e.command == cmCancel) {
      EndModal(cmCancel);
      ClearEvent(e);
    }
    TScreenWindow::HandleEvent(e);
  }
  int zeros = 0;
};

TEST(ScreenWindow, EndModalZeroKeepsTheLoopAndTheCommandEndsIt) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.app().SetHelpCtx(hcCaseStep1);  // Esc is cmCancel through the status line
  ui.Type("00")
      .Check([&] {
        EXPECT_EQ(ui.Cols(1, 0, 10), "╔═════════");
        EXPECT_EQ(ui.Cols(1, 35, 9), "═ Essai ═");
        EXPECT_EQ(ui.Cols(23, 0, 2), "╚═");
      })
      .Keys({kbEsc});
  auto* w = new KeyScreen();
  ui.app().Desktop()->Insert(w);
  uint16_t result = 0;
  ui.Run([&] { result = w->Execute(); });
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(w->zeros, 2);
  delete w;
  ui.Run([] {});
  EXPECT_EQ(ui.Row(1).substr(0, 19), "LE NOM DU LOGICIEL.");  // the welcome text shows again
}

TEST(ScreenWindow, LoopEndsWithQuitWhenTheProgramShutsDown) {
  test::TempFolder dir;
  test::UiHarness ui;
  auto* w = new KeyScreen();
  ui.app().Desktop()->Insert(w);
  uint16_t result = 0;
  ui.Type("0");
  ui.Run([&] { result = w->Execute(); });
  EXPECT_EQ(result, cmQuit);
  delete w;
}

TEST(WelcomeWindow, RowsBelowTheAboutTextAreBlankOnATallScreen) {
  test::TempFolder dir;
  SetTestClock(test::FixedTestTime());
  MemoryTerminal term(90, 30);
  TExpertApp app(term);
  app.Present();
  EXPECT_EQ(term.Text(0, 1, 19), "LE NOM DU LOGICIEL.");
  EXPECT_EQ(term.Text(0, 24, 90), std::string(90, ' '));  // row 23 of the window
  EXPECT_EQ(term.Cell(89, 28).attr, 0x1F);
  EXPECT_EQ(term.Text(0, 29, 27), " Alt-X Quitter │ F1 Début │");
  EXPECT_EQ(term.Text(54, 0, 36), "     Mercredi 23 Décembre 2026  9 05");
  SetTestClock(std::nullopt);
}

}  // namespace
}  // namespace lisdor

namespace lisdor {
namespace {

TEST(Application, FollowsTheTerminalWhenItChangesSize) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.terminal().PushResize(100, 30);
  ui.Check([&] {
    EXPECT_EQ(ui.terminal().Text(0, 29, 27), " Alt-X Quitter │ F1 Début │");
    EXPECT_EQ(ui.terminal().Text(64, 0, 36), "     Mercredi 23 Décembre 2026  9 05");
    EXPECT_EQ(ui.terminal().Text(0, 1, 19), "LE NOM DU LOGICIEL.");
    EXPECT_EQ(ui.terminal().Cell(99, 28).attr, 0x1F);  // the welcome window grew too
  });
  ui.RunApp();
  EXPECT_EQ(ui.app().size, (TPoint{100, 30}));
}

}  // namespace
}  // namespace lisdor
