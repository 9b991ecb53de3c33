/*
 * Checks the text made for the printer: single lines with accents turned plain or kept, the
 * printout of a whole case and the printout of the differential. Test strings are written in UTF-8
 * and converted to code page 850 on the way in; results that may hold accents are converted back
 * before they are compared. Where layout matters, the test first cuts the closing form feed from
 * the body and then splits it, so that each position can be checked by index.
 */
#include "analysis/print_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/cp850.h"

namespace lisdor {
namespace {

// Splits at each newline and keeps blank lines as empty strings: "a\n\nb" gives "a", "", "b". Text
// after the last newline counts as a line only if there is some, so a closing newline adds no
// empty element.
std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> out;
  std::string line;
  for (char c : s) {
    if (c == '\n') {
      out.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

TEST(PrintLine, MakesAccentedLettersPlainOrKeepsThem) {
  struct Case {
    const char* text;
    PrintAccents accents;
    const char* printed;  // UTF-8
  };
  // With kPlain the degree sign becomes a space, so "3°" prints as "3 " and the line keeps its
  // length. Both modes put four spaces in front and a newline behind.
  const Case cases[] = {
      {"éêè âà ïî ô ûù 3°", PrintAccents::kPlain, "    eee aa ii o uu 3 \n"},
      // ç, É and the other capitals pass unchanged.
      {"ça É Ê ü", PrintAccents::kPlain, "    ça É Ê ü\n"},
      // For a UTF-8 locale every letter stays as it is.
      {"éêè âà ïî ô ûù 3° ça É", PrintAccents::kKept, "    éêè âà ïî ô ûù 3° ça É\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp850ToUtf8(PrintLine(Utf8ToCp850(c.text), c.accents)), c.printed) << c.text;
  }
}

TEST(Printout, ABlankCaseGivesTheFrameAndBlankPages) {
  CaseText text;
  text.Clear();
  text[21] = "line 21";
  text[22] = "line 22";
  const std::string body = PrintoutBody(text, "HEADING");
  ASSERT_EQ(body.back(), '\f');
  const std::vector<std::string> lines = Lines(body.substr(0, body.size() - 1));
  // Heading, blank, title, 20 lines, 2 blanks, title, blank, 22 lines, dashes, blank,
  // remedy, 2 blanks, date, blank, reaction.
  ASSERT_EQ(lines.size(), 1u + 1 + 1 + 20 + 2 + 1 + 1 + 22 + 1 + 1 + 1 + 2 + 1 + 1 + 1);
  EXPECT_EQ(lines[0], "    HEADING");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "    -=-=-=- Resume du cas -=-=-=-");
  // A cleared line of the case prints as five spaces, one more than the margin, while the
  // separators around the titles are truly empty.
  for (int i = 3; i < 23; ++i) EXPECT_EQ(lines[i], "     ") << i;
  EXPECT_EQ(lines[23], "");
  EXPECT_EQ(lines[24], "");
  EXPECT_EQ(lines[25], "    -=-=- Remedes probables -=-=-");
  EXPECT_EQ(lines[26], "");
  for (int i = 27; i < 49; ++i) EXPECT_EQ(lines[i], "     ") << i;
  EXPECT_EQ(lines[49], "    -=-=-=-=-=-=-=-=-=-=-=-=-=-=-");
  EXPECT_EQ(lines[50], "");
  EXPECT_EQ(lines[51], "    Remede prescrit : .................");
  EXPECT_EQ(lines[54], "    Le patient a ete revu le : .../... /20..   ");
  EXPECT_EQ(lines[56], "        Il a reagi au remede : Oui [ ], Non [ ]");
  EXPECT_EQ(body.find("line 2"), std::string::npos);  // lines 21 and 22 are never printed
}

TEST(Printout, KeptAccentsReachTheWholeCasePrintout) {
  CaseText text;
  text.Clear();
  text[2] = Utf8ToCp850("   Le patient (ou le remède) a été décrit");
  const std::string body = Cp850ToUtf8(PrintoutBody(text, "H", PrintAccents::kKept));
  EXPECT_NE(body.find("    -=-=-=- Résumé du cas -=-=-=-\n"), std::string::npos);
  EXPECT_NE(body.find("       Le patient (ou le remède) a été décrit\n"), std::string::npos);
  EXPECT_NE(body.find("    Le patient a été revu le : .../... /20..   \n"), std::string::npos);
}

// No accents are asked for here, so the default makes heads and rows plain. The number beside each
// row's text does not appear in the output, and the row holding one space prints as margin plus
// that space.
TEST(Printout, TheDifferentialPrintsItsHeadsAndEveryRow) {
  DifferentialRows rows;
  rows.heading = Utf8ToCp850("Symptôme   Pat. Sulph.");
  rows.rows = {{Utf8ToCp850("Frileux     3     2"), 4}, {" ", 0}, {"A examiner", 0}};
  const std::string body = DifferentialPrintout(rows, Utf8ToCp850("Différentiel"), "HEADING");
  ASSERT_EQ(body.back(), '\f');
  EXPECT_EQ(Lines(body.substr(0, body.size() - 1)),
            (std::vector<std::string>{"    HEADING", "", "    -=-=-=- Differentiel -=-=-=-", "",
                                      "    Symptome   Pat. Sulph.", "    Frileux     3     2",
                                      "     ", "    A examiner"}));
}

}  // namespace
}  // namespace lisdor
