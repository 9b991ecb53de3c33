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

TEST(Application, DrawsItsPictureWhereTheScreenHasRoomForIt) {
  struct Case {
    int width, height;
    TRect area;        // in the screen
    bool titleShown;   // the title line has its row
    int desktopTop;    // in the drawn area
  };
  const Case cases[] = {
      {80, 25, TRect(0, 0, 80, 25), true, 1},   {80, 24, TRect(0, 0, 80, 24), false, 0},
      {100, 40, TRect(10, 7, 90, 32), true, 1}, {101, 24, TRect(10, 0, 90, 24), false, 0},
      {90, 30, TRect(5, 2, 85, 27), true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    test::TempFolder dir;
    SetTestClock(test::FixedTestTime());
    MemoryTerminal term(c.width, c.height);
    TExpertApp app(term);
    app.Present();
    EXPECT_EQ(app.GetBounds(), c.area);
    EXPECT_EQ(app.TitleShown(), c.titleShown);
    EXPECT_EQ(app.Desktop()->GetBounds(), TRect(0, c.desktopTop, 80, c.desktopTop + 23));
    const int left = c.area.a.x;
    const int top = c.area.a.y;
    // The about text on the desktop's first row, the status line on the last row.
    EXPECT_EQ(term.Text(left, top + c.desktopTop, 19), "LE NOM DU LOGICIEL.");
    EXPECT_EQ(term.Text(left, c.area.b.y - 1, 27), " Alt-X Quitter │ F1 Début │");
    EXPECT_EQ(term.Cell(left + 79, c.area.b.y - 2).attr, 0x1F);
    if (c.titleShown) {
      EXPECT_EQ(term.Text(left + 44, top, 36), "     Mercredi 23 Décembre 2026  9 05");
    }
    // Around the picture the screen stays blank.
    if (left > 0) {
      EXPECT_EQ(term.Text(0, top + 5, left), std::string(left, ' '));
    }
    if (top > 0) {
      EXPECT_EQ(term.Text(0, 0, c.width), std::string(c.width, ' '));
    }
    SetTestClock(std::nullopt);
  }
}

TEST(Application, FollowsTheTerminalWhenItChangesSize) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.terminal().PushResize(100, 30);
  ui.Check([&] {
    // The 80 x 25 picture, centred.
    EXPECT_EQ(ui.terminal().Text(10, 26, 27), " Alt-X Quitter │ F1 Début │");
    EXPECT_EQ(ui.terminal().Text(10 + 44, 2, 36), "     Mercredi 23 Décembre 2026  9 05");
    EXPECT_EQ(ui.terminal().Text(10, 3, 19), "LE NOM DU LOGICIEL.");
    EXPECT_EQ(ui.terminal().Text(0, 0, 100), std::string(100, ' '));
  });
  ui.terminal().PushResize(80, 24);
  ui.Check([&] {
    // No row for the title line: the desktop from row 0, the status line on row 23.
    EXPECT_EQ(ui.terminal().Text(0, 0, 19), "LE NOM DU LOGICIEL.");
    EXPECT_EQ(ui.terminal().Text(0, 23, 27), " Alt-X Quitter │ F1 Début │");
    EXPECT_FALSE(ui.app().TitleShown());
  });
  ui.terminal().PushResize(80, 25);
  ui.Check([&] {
    EXPECT_EQ(ui.terminal().Text(44, 0, 36), "     Mercredi 23 Décembre 2026  9 05");
    EXPECT_EQ(ui.terminal().Text(0, 1, 19), "LE NOM DU LOGICIEL.");
    EXPECT_EQ(ui.terminal().Text(0, 24, 27), " Alt-X Quitter │ F1 Début │");
  });
  ui.RunApp();
  EXPECT_EQ(ui.app().size, (TPoint{80, 25}));
}

}  // namespace
}  // namespace lisdor

