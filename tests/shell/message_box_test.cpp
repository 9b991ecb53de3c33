#include "shell/message_box.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "shell/commands.h"
#include "support/temp_folder.h"
#include "tv/window.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

// The box is 56 x 8 centred on the 80 x 23 desktop: columns 12..67, screen rows 8..15.
constexpr int kLeft = 12;
constexpr int kTop = 8;

TEST(MessageBox, ErrorBoxHasOneEscButtonCentredAndTheCentredText) {
  test::TempFolder dir;
  test::UiHarness ui;
  uint16_t result = 0;
  ui.Check([&] {
      EXPECT_EQ(ui.Cols(kTop, kLeft, 56),
                "╔═══════════════════════ Erreur ═══════════════════════╗");
      // Static text from (3, 2): a centred line then a plain one.
      EXPECT_EQ(ui.Cols(kTop + 2, kLeft, 56),
                "║                 Il manque 3 fichiers.                ║");
      EXPECT_EQ(ui.Cols(kTop + 3, kLeft + 3, 12), "Suite : Ko.x");
      // Button 10 x 2 at column (56 - 10) / 2 = 23 of the box, row 5, with its shadow.
      EXPECT_EQ(ui.Cols(kTop + 5, kLeft + 21, 14), "     ESC   ▄  ");
      EXPECT_EQ(ui.Cols(kTop + 6, kLeft + 23, 10), " ▀▀▀▀▀▀▀▀▀");
      EXPECT_EQ(ui.Attr(kLeft + 24, kTop + 5), 0x20);  // the focused button
    }).Keys({kbEsc});
  ui.Run([&] {
    result = MessageBox(Utf8ToCp850("\x03Il manque %d fichiers.\rSuite : %s"),
                        {int32_t{3}, std::string("Ko.x")}, mfErrorEsc);
  });
  EXPECT_EQ(result, cmCancel);
  EXPECT_FALSE(ui.ScreenHas("Erreur"));  // the box is gone, the welcome text shows again
}

TEST(MessageBox, YesAndNoButtonsAreCentredTogetherTwoColumnsApart) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.Check([&] {
    // W = 12 + 12 - 2 = 22, first column (56 - 22) / 2 = 17: Oui at 17..26, Non at 29..38.
    EXPECT_EQ(ui.Cols(kTop, kLeft + 23, 9), "Confirmer");
    EXPECT_EQ(ui.Cols(kTop + 5, kLeft + 17, 22), "   Oui   ▄     Non   ▄");
    EXPECT_EQ(ui.Attr(kLeft + 21, kTop + 5), 0x20);  // first button focused
    EXPECT_EQ(ui.Attr(kLeft + 20, kTop + 5), 0x1E);  // its shortcut letter
    EXPECT_EQ(ui.Attr(kLeft + 33, kTop + 5), 0x1F);  // second button, normal
    EXPECT_EQ(ui.Attr(kLeft + 32, kTop + 5), 0x1E);
  });
  ui.Type("n");
  uint16_t result = 0;
  ui.Run([&] { result = MessageBox("Effacer ?", {}, mfConfirmation | mfYesButton | mfNoButton); });
  EXPECT_EQ(result, cmNo);
}

TEST(MessageBox, ButtonsArePressedByLetterAltLetterOrSpaceAfterTab) {
  test::TempFolder dir;
  struct Case {
    std::vector<uint16_t> keys;
    uint16_t expected;
  };
  const Case cases[] = {
      {{CharKey('o')}, cmYes},
      {{CharKey('N')}, cmNo},
      {{AltKey('o')}, cmYes},
      {{AltKey('n')}, cmNo},
      {{kbSpace}, cmYes},
      {{kbTab, kbSpace}, cmNo},
      {{kbTab, kbShiftTab, kbSpace}, cmYes},
      {{kbEsc}, cmCancel},
      {{CharKey('z'), kbEnter}, cmYes},  // Enter presses the focused button
      {{kbTab, kbEnter}, cmNo},
  };
  for (const Case& c : cases) {
    test::UiHarness ui;
    for (uint16_t k : c.keys) ui.Keys({k});
    uint16_t result = 0;
    ui.Run([&] { result = MessageBox("?", {}, mfConfirmation | mfYesButton | mfNoButton); });
    EXPECT_EQ(result, c.expected) << "first key " << c.keys.front();
  }
}

// Enter presses the focused button, on every screen: also where the screen's status line
// turns Enter into cmOK (the lists, the questionnaire), and in the name box's confirmation
// context, where a box without buttons is still confirmed by Enter.
TEST(MessageBox, EnterPressesTheFocusedButtonWhateverTheScreen) {
  test::TempFolder dir;
  struct Case {
    uint16_t helpCtx;
    uint16_t flags;
    std::vector<uint16_t> keys;
    uint16_t expected;
  };
  const uint16_t yesNo = mfConfirmation | mfYesButton | mfNoButton;
  const Case cases[] = {
      {hcWelcome, yesNo, {kbEnter}, cmYes},
      {hcWelcome, yesNo, {kbTab, kbEnter}, cmNo},
      {hcWelcome, mfErrorEsc, {kbEnter}, cmCancel},
      {hcWelcome, mfOKButton, {kbEnter}, cmOK},
      {hcRecords, yesNo, {kbTab, kbEnter}, cmNo},
      {hcRecords, mfErrorEsc, {kbEnter}, cmCancel},
      {hcRecords, yesNo, {kbEsc}, cmCancel},
      {hcNameTyped, yesNo, {kbEnter}, cmYes},
      {hcConfirm, mfWarning, {kbEnter}, cmOK},
      {hcConfirm, mfWarning, {kbEsc}, cmCancel},
      {hcWelcome, yesNo | mfDefaultNo, {kbEnter}, cmNo},
      {hcRecords, yesNo | mfDefaultNo, {kbShiftTab, kbEnter}, cmYes},
  };
  for (const Case& c : cases) {
    test::UiHarness ui;
    for (uint16_t k : c.keys) ui.Keys({k});
    uint16_t result = 0;
    ui.Run([&] {
      ui.app().SetHelpCtx(c.helpCtx);
      result = MessageBox("?", {}, c.flags);
    });
    EXPECT_EQ(result, c.expected) << "context " << c.helpCtx << ", flags " << c.flags;
  }
}

// Lists and the index run above the desktop; a box opened from them shows in front of
// them and takes the keys.
TEST(MessageBox, ShowsInFrontOfAWindowAboveTheDesktop) {
  test::TempFolder dir;
  test::UiHarness ui;
  uint16_t result = 0;
  int windowKeys = 0;
  struct KeyCounter : TWindow {
    int* keys;
    KeyCounter(int* k) : TWindow(TRect(0, 0, 80, 25), "Liste", 0), keys(k) {}
    void HandleEvent(TEvent& e) override {
      if (e.what == evKeyDown) ++*keys;
      TWindow::HandleEvent(e);
    }
  };
  ui.Check([&] {
      EXPECT_EQ(ui.Cols(kTop, kLeft, 56),
                "╔═══════════════════════ Erreur ═══════════════════════╗");
      EXPECT_EQ(ui.Cols(kTop + 2, kLeft, 56),
                "║                     Disque plein                     ║");
      EXPECT_EQ(ui.Cols(kTop + 5, kLeft + 21, 14), "     ESC   ▄  ");
    }).Keys({CharKey('x'), kbDown, kbEsc});
  ui.Run([&] {
    auto* list = new KeyCounter(&windowKeys);
    ui.app().Insert(list);
    ui.app().SetHelpCtx(hcRecords);
    result = MessageBox("\x03" "Disque plein", {}, mfErrorEsc);
    delete list;
  });
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(windowKeys, 0);
}

TEST(MessageBox, OkBoxEndsWithOkByItsShortcut) {
  test::TempFolder dir;
  test::UiHarness ui;
  ui.Type("k");
  uint16_t result = 0;
  ui.Run([&] { result = MessageBox("Attention", {}, mfOKButton); });
  EXPECT_EQ(result, cmOK);
}

}  // namespace
}  // namespace lisdor
