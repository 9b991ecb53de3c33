#include "tv/text_area.h"

#include <gtest/gtest.h>

#include "tv/keys.h"
#include "tv_fixture.h"

namespace lisdor {
namespace {

// A text area of 10 columns and 3 rows at the top left of a memory terminal, focused.
struct Area {
  MemoryTerminal term;
  test::IdentityRoot root{term};
  TTextArea* area = new TTextArea(TRect(0, 0, 10, 3), 40);

  Area() {
    root.state |= sfFocused;
    root.Insert(area);
    area->Select();
  }
  void Type(std::string_view keys) {
    for (char c : keys) Key(c == '\n' ? kbEnter : CharKey(static_cast<uint8_t>(c)));
  }
  void Key(uint16_t code) {
    TEvent e = TEvent::Key(code);
    area->HandleEvent(e);
  }
  std::string Row(int y) {
    root.screen().Present();
    return term.RowCp850(y).substr(0, 10);
  }
};

TEST(TextWrap, LinesBreakAfterTheirLastBlankOrAtTheWidth) {
  const struct {
    const char* text;
    std::vector<TextRow> rows;
  } cases[] = {
      {"", {{0, 0, true}}},
      {"abc", {{0, 3, true}}},
      // A row that ends its line keeps a column for the cursor after it.
      {"abcde", {{0, 5, false}, {5, 5, true}}},
      {"ab cd", {{0, 3, false}, {3, 5, true}}},
      {"abcdefgh", {{0, 5, false}, {5, 8, true}}},
      {"a\n\nb", {{0, 1, true}, {2, 2, true}, {3, 4, true}}},
      {"ab\n", {{0, 2, true}, {3, 3, true}}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, 5), c.rows) << c.text;
}

TEST(TextArea, TypingWrapsAtTheWidthAndScrollsToTheCursor) {
  Area a;
  a.Type("Frileuse, pleure facilement");
  EXPECT_EQ(a.area->Text(), "Frileuse, pleure facilement");
  // Four rows: "Frileuse, ", "pleure ", then "facilement" cut at the width and the
  // cursor's row after it; the view shows the last three.
  EXPECT_EQ(a.area->TopRow(), 1);
  EXPECT_EQ(a.Row(0), "pleure    ");
  EXPECT_EQ(a.Row(1), "facilement");
  EXPECT_EQ(a.Row(2), "          ");
  EXPECT_EQ(a.area->cursor, TPoint(0, 2));
  a.Type("\nRevoir");
  EXPECT_EQ(a.area->TopRow(), 2);  // the cursor's row stays in sight
  EXPECT_EQ(a.Row(0), "facilement");
  EXPECT_EQ(a.Row(2), "Revoir    ");
  EXPECT_EQ(a.area->cursor, TPoint(6, 2));
}

TEST(TextArea, EditingKeysMoveAndEraseWithinTheWrappedRows) {
  Area a;
  a.Type("un deux trois\nquatre");
  const struct {
    uint16_t key;
    size_t cursor;
  } moves[] = {
      // Rows: "un deux " (0-8), "trois" (8-13), "quatre" (14-20).
      {kbHome, 14}, {kbUp, 8},    {kbEnd, 13},  {kbUp, 5},   {kbHome, 0}, {kbRight, 1},
      {kbDown, 9},  {kbPgDn, 15}, {kbPgUp, 1},  {kbLeft, 0}, {kbLeft, 0}, {kbEnd, 7},
      {kbDown, 13}, {kbDown, 19}, {kbDown, 19}, {kbEnd, 20},
  };
  for (const auto& m : moves) {
    a.Key(m.key);
    EXPECT_EQ(a.area->Cursor(), m.cursor) << std::hex << m.key;
  }
  a.Key(kbBack);  // "quatr"
  a.Key(kbHome);
  a.Key(kbDel);   // "uatr"
  a.Key(kbBack);  // joins the lines
  EXPECT_EQ(a.area->Text(), "un deux troisuatr");
  a.Key(kbEnter);
  EXPECT_EQ(a.area->Text(), "un deux trois\nuatr");
}

TEST(TextArea, CharactersCodePage850LacksAndAFullTextAreRefusedWithABeep) {
  Area a;
  a.Type("\x82t\x82");  // été
  EXPECT_EQ(a.term.Beeps(), 0);
  a.Key(kbNotShown);
  EXPECT_EQ(a.term.Beeps(), 1);
  EXPECT_EQ(a.area->Text(), "\x82t\x82");
  a.Type(std::string(40, 'x'));
  EXPECT_EQ(a.area->Text().size(), 40u);
  EXPECT_EQ(a.term.Beeps(), 4);
  // Keys that are no character are left to the owner.
  TEvent tab = TEvent::Key(kbTab);
  a.area->HandleEvent(tab);
  EXPECT_EQ(tab.what, evKeyDown);
}

}  // namespace
}  // namespace lisdor
