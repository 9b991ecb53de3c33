#include "shell/name_field.h"

#include <gtest/gtest.h>

#include "shell/commands.h"
#include "shell/message_box.h"
#include "support/temp_folder.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

std::array<char, 20> Name(std::string_view text) {
  std::array<char, 20> n;
  n.fill('.');
  for (size_t i = 0; i < text.size() && i < 20; ++i) n[i] = text[i];
  return n;
}

std::string Str(const std::array<char, 20>& n) {
  return std::string(n.begin(), n.end());
}

TEST(NameField, KeyScriptsGiveTheseNames) {
  test::TempFolder dir;
  struct Case {
    const char* given;  // the name passed in
    std::vector<uint16_t> keys;
    const char* expected;
    int bells;
    uint16_t result;
  };
  const uint16_t enter = kbEnter, esc = kbEsc;
  auto typed = [](std::string_view s) {
    std::vector<uint16_t> k;
    for (char c : s) k.push_back(CharKey(static_cast<uint8_t>(c)));
    return k;
  };
  auto plus = [](std::vector<uint16_t> a, std::vector<uint16_t> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      // A blank first rings the bell; letters are turned to capitals.
      {"", plus(typed(" dupont"), {enter}), "DUPONT..............", 1, cmOK},
      // An accented letter is refused with the bell.
      {"", plus(typed("a"), {0x8882 /* é */, enter}), "A...................", 1, cmOK},
      // Backspace on an empty field: nothing, no bell; Enter on an empty name: bell.
      {"", {kbBack, enter, esc}, "....................", 1, cmCancel},
      // The name passed in is continued; Backspace and Left shorten it.
      {"MARTIN", plus(typed("ez"), {kbBack, kbLeft, enter}), "MARTIN..............", 0, cmOK},
      // Trailing blanks of a name passed in become dots and are not part of the name.
      {"LEROY   ", plus(typed("-2"), {enter}), "LEROY-2.............", 0, cmOK},
      // Accepted signs; a 21st character is ignored without a bell.
      {"", plus(typed("a#$-_09 zAZ0123456789xy"), {enter}), "A#$-_09 ZAZ012345678", 0, cmOK},
      // Other keys ring the bell and change nothing; Esc leaves the name passed in.
      {"BRUN", plus(typed("*"), {kbF5, kbDown, kbDel, esc}), "BRUN................", 4, cmCancel},
      // Alt-X as the first key is cmQuit under the caller's context: the box ends and
      // returns the name. Once the box set its own context, Alt-X is a refused key.
      {"BRUN", {kbAltX}, "BRUN................", 0, cmQuit},
      {"BRUN", plus(typed("o"), {kbAltX, enter}), "BRUNO...............", 1, cmOK},
  };
  for (const Case& c : cases) {
    test::UiHarness ui;
    for (uint16_t k : c.keys) ui.Keys({k});
    std::array<char, 20> name = Name(c.given);
    uint16_t result = 0;
    ui.Run([&] { result = InputBox("Nom", "Patient :", name); });
    EXPECT_EQ(result, c.result) << c.given;
    EXPECT_EQ(Str(name), c.expected) << c.given;
    EXPECT_EQ(ui.Beeps(), c.bells) << c.given;
  }
}

TEST(NameField, BoxShowsTheLabelAndTheNameAndFollowsTheHelpContext) {
  test::TempFolder dir;
  test::UiHarness ui;
  std::array<char, 20> name = Name("");
  // 41 x 5 centred on the desktop: columns 19..59, screen rows 10..14.
  ui.Check([&] {
      EXPECT_EQ(ui.Cols(10, 19, 41), "╔═════════════════ Nom ═════════════════╗");
      // Label over (2, 2)-(12, 3), field over (13, 2)-(39, 3).
      EXPECT_EQ(ui.Cols(12, 19, 41), "║  Patient :  ....................      ║");
      EXPECT_TRUE(ui.terminal().CursorVisible());
      EXPECT_EQ(ui.terminal().Cursor(), (TPoint{33, 12}));
    })
      .Type("ab")
      .Check([&] {
        EXPECT_EQ(ui.Cols(12, 32, 21), " AB..................");
        EXPECT_EQ(ui.terminal().Cursor(), (TPoint{35, 12}));
        EXPECT_EQ(ui.Trimmed(24), " Esc NON  │ Nom du patient │ ◄┘ Envoi");
        EXPECT_EQ(ui.app().HelpCtx(), hcNameTyped);
      })
      .Keys({kbEnter});
  uint16_t result = 0;
  ui.Run([&] { result = InputBox("Nom", "Patient :", name); });
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(Str(name), "AB..................");
}

TEST(NameField, OnTheMonochromeSetUpAMarkerShowsTheLitLabel) {
  // Both label colours are the same attribute there; only the marker tells the lit label.
  for (const int args : {0, 1}) {
    test::TempFolder dir;
    test::UiHarness ui(AppOptions{args});
    std::array<char, 20> name = Name("");
    ui.Check([&] {
        EXPECT_EQ(ui.Cols(12, 19, 16), args ? "║ »Patient :  .." : "║  Patient :  ..") << args;
      }).Keys({kbEsc});
    ui.Run([&] { InputBox("Nom", "Patient :", name); });
  }
}

TEST(NameField, EndOfTheKeysEndsTheBoxWithQuitAndKeepsTheName) {
  test::TempFolder dir;
  test::UiHarness ui;
  std::array<char, 20> name = Name("");
  ui.Type("x");
  uint16_t result = 0;
  ui.Run([&] { result = InputBox("Nom", "Nom :", name); });
  EXPECT_EQ(result, cmQuit);
  EXPECT_EQ(Str(name), "X...................");
}

}  // namespace
}  // namespace lisdor
