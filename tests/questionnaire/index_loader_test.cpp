/*
 * Checks the alphabetical index: reading a symptom number from fixed columns, building the entries
 * and finding where a letter starts. BuildSymptomIndex takes lines from memory,
 * ReadSymptomIndexFile takes them from INDEX-fr.Txt, and both report through callbacks. The tests
 * fill the one index inside TheQuestionnaire(), so each builds or reads its own content before
 * looking at it. Entries are numbered from 1.
 */
#include "questionnaire/index_loader.h"

#include <gtest/gtest.h>

#include "questionnaire/quest_fixture.h"

namespace lisdor {
namespace {

using test::IndexLine;
using test::PadTo;

TEST(IndexLoader, ReadsTheSymptomNumberOfColumns28To30) {
  struct Case {
    std::string line;
    std::optional<int16_t> symptom;
  };
  // The padding to 26 columns puts the S in column 27, where the reader expects it, and leaves
  // columns 28 to 30 for the number.
  const std::string word = PadTo("Angoisse", 26);
  const Case cases[] = {
      {word + "S  5", 5},
      {word + "S 12", 12},
      {word + "S123", 123},
      {word + "S5", 5},               // nothing after the digit
      {word + "S5  ", std::nullopt},  // blanks after the digits
      {word + "S 5 ", std::nullopt},
      {word + "S", std::nullopt},  // no number
      {word + "S   ", std::nullopt},
      {word + "S +5", std::nullopt},
      {word + "S -5", std::nullopt},
      {word + "X  5", std::nullopt},  // column 27 is not S
      {"Angoisse S5", std::nullopt},  // shorter than 27 columns
  };
  for (const Case& c : cases) EXPECT_EQ(IndexLineSymptom(c.line), c.symptom) << c.line;
}

TEST(IndexLoader, KeepsInvalidLinesWithSymptomZeroAndReportsThem) {
  std::vector<std::string> reported;
  SymptomIndex& index = TheQuestionnaire().index;
  // Of the eight lines the last three are blank and dropped, which leaves five. The blank third
  // line stays because entries follow it.
  BuildSymptomIndex(index,
                    {IndexLine("Angoisse", 5), PadTo("Appetit", 26) + "S5  ", "",
                     "  suite de la ligne", IndexLine("Bavard", 7), "", "   ", ""},
                    [&](std::string_view text) { reported.emplace_back(text); });
  // The blank line and the one starting with blanks get symptom 0 as well, but only a line with a
  // word and an unreadable number is reported.
  EXPECT_EQ(reported, std::vector<std::string>{PadTo("Appetit", 26) + "S5  "});
  ASSERT_EQ(index.count, 5);  // the blank lines at the end are dropped, the others kept
  EXPECT_EQ(index.entries[1].symptomNo, 5);
  EXPECT_EQ(index.entries[2].symptomNo, 0);
  // An empty line is stored as one blank, not as an empty text.
  EXPECT_EQ(index.entries[3].text, " ");
  EXPECT_EQ(index.entries[3].symptomNo, 0);
  EXPECT_EQ(index.entries[4].symptomNo, 0);
  EXPECT_EQ(index.entries[5].symptomNo, 7);
}

TEST(IndexLoader, ALetterWithoutEntriesOpensAtTheNextLetterOrTheLastEntry) {
  SymptomIndex& index = TheQuestionnaire().index;
  BuildSymptomIndex(index,
                    {IndexLine("Angoisse", 1), IndexLine("avidite", 2), " ", IndexLine("Bavard", 3),
                     IndexLine("Doute", 4), IndexLine("dureté", 5)},
                    [](std::string_view) {});
  EXPECT_EQ(LetterStart(index, 'A'), 1);
  EXPECT_EQ(LetterStart(index, 'b'), 4);
  // No entry starts with C, so the answer is entry 5, Doute, the first one of a later letter. Z
  // has no later letter either and falls back to the last entry, 6.
  EXPECT_EQ(LetterStart(index, 'C'), 5);
  EXPECT_EQ(LetterStart(index, 'D'), 5);
  EXPECT_EQ(LetterStart(index, 'Z'), 6);
  EXPECT_EQ(LetterStart(index, 'z'), 6);
}

TEST(IndexLoader, AnAccentedFirstLetterSortsAfterZ) {
  SymptomIndex& index = TheQuestionnaire().index;
  BuildSymptomIndex(index,
                    {IndexLine("Angoisse", 1), IndexLine("\x90motif", 2), IndexLine("Zele", 3)},
                    [](std::string_view) {});
  EXPECT_EQ(LetterStart(index, 'B'), 2);  // 0x90 (É) is above every ASCII letter
  // Zele is entry 3, but the search stops at the first entry not below Z. The byte has to be
  // compared as unsigned: as a negative char it would sort before A.
  EXPECT_EQ(LetterStart(index, 'Z'), 2);
}

TEST(IndexLoader, AnEmptyOrAllBlankFile) {
  SymptomIndex& index = TheQuestionnaire().index;
  BuildSymptomIndex(index, {}, [](std::string_view) {});
  EXPECT_EQ(index.count, 0);
  // Even with no entries the start is 1, so a caller must check count before using it as an entry
  // number.
  EXPECT_EQ(LetterStart(index, 'M'), 1);
  BuildSymptomIndex(index, {"", " ", ""}, [](std::string_view) {});
  EXPECT_EQ(index.count, 1);  // one entry always stays
}

TEST(IndexLoader, ReadsAtMost1300LinesOf30Characters) {
  test::TempFolder folder;
  std::vector<std::string> lines;
  // The remainder keeps the numbers within 1 to 278, at most the three digits IndexLine has room
  // for. The added "suite" starts in column 31 and must be cut off.
  for (int n = 1; n <= 1400; ++n) lines.push_back(IndexLine("Mot", n % 278 + 1) + "suite");
  lines[1350] = "fautif";  // beyond the table: never reported
  test::WriteDosFile("INDEX-fr.Txt", lines);
  SymptomIndex& index = TheQuestionnaire().index;
  ReadSymptomIndexFile(
      index, [](std::string_view name) { FAIL() << "missing " << name; },
      [](std::string_view text) { FAIL() << "reported " << text; });
  EXPECT_EQ(index.count, 1300);
  EXPECT_EQ(index.entries[1300].text, IndexLine("Mot", 1300 % 278 + 1));
  // 1300 = 4 x 278 + 188, so the last entry kept carries symptom 189.
  EXPECT_EQ(index.entries[1300].symptomNo, 1300 % 278 + 1);
}

TEST(IndexLoader, AMissingFileIsReportedByName) {
  test::TempFolder folder;
  std::vector<std::string> missing;
  SymptomIndex& index = TheQuestionnaire().index;
  // The index gets an entry first, so the count of 0 below shows that a missing file empties it.
  BuildSymptomIndex(index, {IndexLine("Angoisse", 1)}, [](std::string_view) {});
  ReadSymptomIndexFile(
      index, [&](std::string_view name) { missing.emplace_back(name); }, [](std::string_view) {});
  EXPECT_EQ(missing, std::vector<std::string>{"INDEX-fr.Txt"});
  EXPECT_EQ(index.count, 0);
}

}  // namespace
}  // namespace lisdor
