/*
 * Draws static texts on a memory terminal and compares whole rows, padding included, to check
 * centring, word wrap and cutting. Present must run before the rows are read back.
 */
#include "tv/static_text.h"

#include <gtest/gtest.h>

#include "tv_fixture.h"

namespace lisdor {
namespace {

// CP850 has one byte per column, so the substring counts columns.
std::string Row(const MemoryTerminal& t, int y, int width) {
  return t.RowCp850(y).substr(0, static_cast<size_t>(width));
}

TEST(StaticText, CentresMarkedLinesAndBreaksAtWordsAndMarks) {
  MemoryTerminal term;
  test::IdentityRoot root(term);
  // The \x03 mark holds for one line and is repeated for the next. "Il manque :" has 11
  // characters, so (20 - 11) / 2 leaves 4 blanks before it and 5 after. The last line has 21
  // characters, one too many, and "there" moves down.
  const std::string text =
      "\x03"
      "Il manque :\r"
      "\x03"
      "\"A\", \"B\"\r"
      "plain line\rwords that wrap there";
  root.Insert(new TStaticText(TRect(0, 0, 20, 6), text));
  root.screen().Present();
  EXPECT_EQ(Row(term, 0, 20), "    Il manque :     ");
  EXPECT_EQ(Row(term, 1, 20), "      \"A\", \"B\"      ");
  EXPECT_EQ(Row(term, 2, 20), "plain line          ");
  EXPECT_EQ(Row(term, 3, 20), "words that wrap     ");
  EXPECT_EQ(Row(term, 4, 20), "there               ");
  EXPECT_EQ(Row(term, 5, 20), "                    ");
  EXPECT_EQ(term.Cell(0, 0).attr, 6);  // static text colour
}

TEST(StaticText, AWordLongerThanTheWidthIsCut) {
  MemoryTerminal term;
  test::IdentityRoot root(term);
  // The blank after the second cut is dropped, so k starts its row.
  root.Insert(new TStaticText(TRect(0, 0, 5, 3), "abcdefghij k"));
  root.screen().Present();
  EXPECT_EQ(Row(term, 0, 5), "abcde");
  EXPECT_EQ(Row(term, 1, 5), "fghij");
  EXPECT_EQ(Row(term, 2, 5), "k    ");
}

}  // namespace
}  // namespace lisdor
