/*
 * Checks the loader that turns QUEST-fr.Txt into pages, chapter items and symptoms, or stops at
 * the first anomaly. Most tests take the valid fixture lines, change a few, write them to a
 * temporary folder and load them into the shared TheQuestionnaire(). An anomaly holds its number,
 * a line of the file, the page and the line within that page. The last tests cover missing files
 * and the order in which LoadQuestionnaire reads the questionnaire and the index.
 */
#include "questionnaire/quest_loader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "questionnaire/quest_fixture.h"

namespace lisdor {
namespace {

using test::FixtureLines;
using test::FixtureShape;
using test::ItemLine;
using test::SymptomLine;

// The 1-based number of the first line equal to text.
int LineOf(const std::vector<std::string>& lines, const std::string& text) {
  // A text that is not found gives lines.size() + 1, one past the last line.
  return static_cast<int>(std::find(lines.begin(), lines.end(), text) - lines.begin()) + 1;
}

// Writes under the real file name, so the caller needs a TempFolder alive. A missing file fails
// the test here, which leaves the result to speak of anomalies alone.
std::optional<QuestAnomaly> LoadFile(const std::vector<std::string>& lines, Questionnaire& q) {
  test::WriteDosFile("QUEST-fr.Txt", lines);
  return ReadQuestionnaireFile(q, [](std::string_view name) { FAIL() << "missing " << name; });
}

TEST(QuestLoader, BuildsPagesItemsAndSymptomsOfAValidFile) {
  test::TempFolder folder;
  const std::vector<std::string> lines = FixtureLines();
  Questionnaire& q = TheQuestionnaire();
  ASSERT_EQ(LoadFile(lines, q), std::nullopt);

  EXPECT_EQ(q.lineCount, lines.size());
  EXPECT_EQ(q.pageCount, 30);
  EXPECT_EQ(q.symptomCount, 48);
  // Lines, pages, items and symptoms are all numbered from 1.
  EXPECT_EQ(q.lines[1].text, "P Questionnaire de test");

  const QuestionPage& title = q.pages[1];
  EXPECT_EQ(title.kind, PageKind::Title);
  EXPECT_EQ(title.headerLine, 1);
  EXPECT_EQ(title.firstLine, 2);
  EXPECT_EQ(title.lastLine, 3);

  const QuestionPage& chapters = q.pages[2];
  EXPECT_EQ(chapters.kind, PageKind::Chapter);
  EXPECT_EQ(chapters.firstItem, 1);
  EXPECT_EQ(chapters.lastItem, 4);
  EXPECT_EQ(q.items[1].page, 2);
  EXPECT_EQ(q.items[1].row, 2);
  EXPECT_EQ(q.items[1].targetPage, 3);
  EXPECT_EQ(q.items[1].parent, 0);

  // Sub-chapter 28 stands last on page 6, which chapter 4 opens, and opens page 30.
  EXPECT_EQ(q.pages[6].firstItem, 23);
  // Four main chapters and six sub-chapters on each of pages 3 to 5 come first: 4 + 18 = 22, so
  // page 6 holds items 23 to 28.
  EXPECT_EQ(q.pages[6].lastItem, 28);
  EXPECT_EQ(q.items[28].parent, 4);
  EXPECT_EQ(q.items[28].page, 6);
  EXPECT_EQ(q.items[28].row, 7);
  EXPECT_EQ(q.items[28].targetPage, 30);

  const QuestionPage& last = q.pages[30];
  EXPECT_EQ(last.kind, PageKind::Symptom);
  // Page 30 is the 24th symptom page; the 23 before it hold two symptoms each, 46 in all.
  EXPECT_EQ(last.firstSymptom, 47);
  EXPECT_EQ(last.lastSymptom, 48);
  EXPECT_EQ(last.lastLine, q.lineCount - 1);  // the end line belongs to no page
  // The symptom finds its sub-chapter through the page: item 28 is the one that opens page 30.
  EXPECT_EQ(q.symptoms[48].item, 28);
  EXPECT_EQ(q.symptoms[48].page, 30);
  EXPECT_EQ(q.symptoms[48].row, 3);
  const int line48 = LineOf(lines, SymptomLine("Symptome 48"));
  EXPECT_EQ(q.lines[line48].symptomNo, 48);
  EXPECT_EQ(q.lines[line48 - 1].symptomNo, 47);
  // The row above symptom 47 is plain text, and such lines carry symptom number 0.
  EXPECT_EQ(q.lines[line48 - 2].symptomNo, 0);
}

TEST(QuestLoader, CutsLongLinesAndFillsEmptyOnes) {
  test::TempFolder folder;
  std::vector<std::string> lines = FixtureLines();
  // 79 characters, three more than a line keeps.
  lines[1] = std::string(76, 'a') + "bcd";
  lines[2] = "";
  Questionnaire& q = TheQuestionnaire();
  ASSERT_EQ(LoadFile(lines, q), std::nullopt);
  EXPECT_EQ(q.lines[2].text, std::string(76, 'a'));
  EXPECT_EQ(q.lines[3].text, "   ");
  EXPECT_EQ(q.lines[4].text, "P Chapitres");  // the rest of the long line was skipped
}

TEST(QuestLoader, IgnoresLinesAfterThe630th) {
  test::TempFolder folder;
  std::vector<std::string> lines = FixtureLines();
  const std::string end = lines.back();
  lines.pop_back();
  while (lines.size() < 629) lines.push_back("texte");
  lines.push_back(end);
  // If this line were read it would be the last one, and a header in that place is an anomaly.
  lines.push_back("P would be a header at the end");  // line 631
  Questionnaire& q = TheQuestionnaire();
  EXPECT_EQ(LoadFile(lines, q), std::nullopt);
  EXPECT_EQ(q.lineCount, 630);
  EXPECT_EQ(q.pageCount, 30);
}

TEST(QuestLoader, ReadsTheTargetPageOfAChapterItem) {
  struct Case {
    std::string line;
    std::optional<int> target;
  };
  // The number starts at the first digit from 1 to 9 after the first '>'. A second digit must
  // follow at once, or the line must end there: "> 12" gives 12, "> 1 2" gives nothing. The last
  // three cases mark the limits, column 67 for '>' and column 73 for the digit.
  const Case cases[] = {
      {"  C Chapitre > 12", 12},
      {"  C Chapitre > 7", 7},
      {"  C Chapitre > 7.", std::nullopt},  // a one-digit number must end the line
      {"  C Chapitre > 0 7", 7},            // 0 cannot start the number
      {"  C Chapitre >", std::nullopt},
      {"  C Chapitre 12", std::nullopt},  // no '>'
      {"  C a>b >12 > 4", 12},            // the first '>' and the first digit after it
      {"  C Chapitre > 1 2", std::nullopt},
      {test::PadTo("  C", 67) + "> 9", std::nullopt},            // '>' in column 68: too far right
      {test::PadTo("  C", 66) + ">" + "     9", 9},              // digit in column 73
      {test::PadTo("  C", 66) + ">" + "      9", std::nullopt},  // digit in column 74
  };
  for (const Case& c : cases) EXPECT_EQ(ChapterItemTarget(c.line), c.target) << c.line;
}

// One broken file and the place its anomaly must name; name only labels a failure.
struct AnomalyCase {
  const char* name;
  std::vector<std::string> lines;
  QuestAnomaly expected;
};

// The fixture with the line equal to from replaced by to (or removed when to is empty).
std::vector<std::string> Replace(std::vector<std::string> lines, const std::string& from,
                                 const std::vector<std::string>& to) {
  const auto at = std::find(lines.begin(), lines.end(), from);
  EXPECT_NE(at, lines.end()) << from;
  // erase invalidates the iterator found above, so the insertion uses the position it returns.
  const auto pos = lines.erase(at);
  lines.insert(pos, to.begin(), to.end());
  return lines;
}

std::vector<AnomalyCase> AnomalyCases() {
  std::vector<AnomalyCase> cases;
  const std::vector<std::string> good = FixtureLines();
  // Line numbers of the fixture: chapter page 2 is lines 4..9, page 3 lines 10..17, page 6
  // lines 34..41, symptom page 7 lines 42..45 and page 8 lines 46..49.
  cases.push_back({"first line not a header", {"Titre", "P Titre", "a", "b", "Fin"}, {1, 1, 1, 1}});
  // No header line at all: the file's first line is where page 1 must start.
  cases.push_back({"empty file", {}, {1, 1, 1, 1}});
  cases.push_back({"two lines of text", {"Questionnaire", "Fin"}, {1, 1, 1, 1}});
  cases.push_back({"random bytes", {"\x8e\x01\xff S=", "\x7f\x80 C >12"}, {1, 1, 1, 1}});
  cases.push_back({"header with one row", {"P Titre", "a", "Fin"}, {3, 3, 1, 1}});
  cases.push_back({"header as next-to-last line", {"P Titre", "Fin"}, {2, 2, 1, 1}});
  cases.push_back({"last line a header", {"P Titre", "a", "b", "P Fin"}, {2, 5, 2, 1}});
  // The line after the first row belongs to the page even when it is a header, so page 1
  // runs to line 5 and page 2 would start on the end line.
  cases.push_back({"line after a page is not a header",
                   {"P Titre", "a", "P b", "c", "d", "Fin"},
                   {1, 6, 2, 1}});
  cases.push_back(
      {"target page 7.",
       Replace(good, ItemLine('C', "Chapitre 2", 4), {test::PadTo("  C Chapitre 2", 60) + "> 7."}),
       {5, 10, 2, 4}});
  cases.push_back({"29 chapter items",
                   Replace(good, ItemLine('M', "Sous-chapitre 28", 30),
                           {ItemLine('M', "Sous-chapitre 28", 30), ItemLine('M', "En trop", 30)}),
                   {4, 43, 6, 9}});
  {
    std::vector<std::string> lines = good;
    for (int k = 5; k <= 10; ++k) {
      lines = Replace(lines, ItemLine('M', "Sous-chapitre " + std::to_string(k), k + 2), {"texte"});
    }
    cases.push_back({"chapter page without items", lines, {6, 18, 3, 8}});
  }
  cases.push_back({"symptom line without = in column 72",
                   Replace(good, SymptomLine("Symptome 1"),
                           {test::PadTo("S Symptome 1", 72), test::PadTo("S Symptome 1b", 72)}),
                   {7, 47, 7, 3}});
  // A lowercase s does not mark a symptom, so page 8 has none and its 4th and last line is named.
  cases.push_back({"symptom page without symptoms",
                   Replace(Replace(good, SymptomLine("Symptome 3"), {"s minuscule"}),
                           SymptomLine("Symptome 4"), {"texte"}),
                   {8, 50, 8, 4}});
  {
    FixtureShape shape;
    shape.symptomPages = 25;  // pages 7 to 31
    const std::vector<std::string> lines = FixtureLines(shape);
    // The fault is the page itself, so the line is that of its header: 42 + 24 x 4 = 138.
    cases.push_back({"31 pages", lines, {9, LineOf(lines, "P Page 31"), 31, 1}});
  }
  {
    FixtureShape shape;
    shape.symptomsPerPage = 12;  // 288 symptoms: the 279th is the third on page 30
    const std::vector<std::string> lines = FixtureLines(shape);
    // Pages 7 to 29 hold 23 x 12 = 276 symptoms. The 279th comes after the header, the text row
    // and two symptoms, on the 5th line of page 30. The line after that page is the end line,
    // hence lines.size().
    cases.push_back({"279 symptoms", lines, {10, static_cast<int>(lines.size()), 30, 5}});
  }
  return cases;
}

TEST(QuestLoader, ReportsEachAnomalyWithItsPlace) {
  test::TempFolder folder;
  for (const AnomalyCase& c : AnomalyCases()) {
    // The same questionnaire serves every case, so a load must not depend on what the one before
    // left in it.
    Questionnaire& q = TheQuestionnaire();
    EXPECT_EQ(LoadFile(c.lines, q), std::optional<QuestAnomaly>(c.expected)) << c.name;
  }
}

TEST(QuestLoader, AMissingFileIsReportedByNameAndLeavesNoPages) {
  test::TempFolder folder;
  std::vector<std::string> missing;
  Questionnaire& q = TheQuestionnaire();
  // A missing file is told through the callback; the result stays empty because it is kept for
  // anomalies in a file that was read.
  EXPECT_EQ(ReadQuestionnaireFile(q, [&](std::string_view name) { missing.emplace_back(name); }),
            std::nullopt);
  EXPECT_EQ(missing, std::vector<std::string>{"QUEST-fr.Txt"});
  EXPECT_EQ(q.pageCount, 0);
  EXPECT_EQ(q.lineCount, 0);
}

TEST(QuestLoader, FindsTheFileWithoutRegardToCase) {
  test::TempFolder folder;
  // The loader asks for QUEST-fr.Txt, so on a file system that tells case apart it has to search
  // the folder for a matching name.
  test::WriteDosFile("QUEST-FR.TXT", FixtureLines());
  Questionnaire& q = TheQuestionnaire();
  EXPECT_EQ(ReadQuestionnaireFile(q, [](std::string_view) { FAIL(); }), std::nullopt);
  EXPECT_EQ(q.pageCount, 30);
}

TEST(LoadQuestionnaire, ReadsTheIndexAfterAValidOrMissingQuestionnaire) {
  test::TempFolder folder;
  test::WriteDosFile("INDEX-fr.Txt", {test::IndexLine("Angoisse", 3)});
  std::vector<std::string> missing;
  const auto note = [&](std::string_view name) { missing.emplace_back(name); };
  Questionnaire& q = TheQuestionnaire();

  // Only the index file exists at this point: the missing questionnaire is noted and the index is
  // read all the same.
  EXPECT_EQ(LoadQuestionnaire(q, note, [](std::string_view) {}), std::nullopt);
  EXPECT_EQ(missing, std::vector<std::string>{"QUEST-fr.Txt"});
  EXPECT_EQ(q.index.count, 1);

  test::WriteDosFile("QUEST-fr.Txt", FixtureLines());
  EXPECT_EQ(LoadQuestionnaire(q, note, [](std::string_view) {}), std::nullopt);
  EXPECT_EQ(q.pageCount, 30);
  EXPECT_EQ(q.index.count, 1);
  EXPECT_EQ(q.index.entries[1].symptomNo, 3);
}

TEST(LoadQuestionnaire, DoesNotReadTheIndexAfterAnAnomaly) {
  test::TempFolder folder;
  // The first line is not a header, which gives anomaly 1. No index file is written, so an attempt
  // to read one would show up in missing.
  test::WriteDosFile("QUEST-fr.Txt", {"Titre", "P Titre", "a", "b", "Fin"});
  std::vector<std::string> missing;
  Questionnaire& q = TheQuestionnaire();
  FreeQuestionnaire(q);
  const auto anomaly = LoadQuestionnaire(
      q, [&](std::string_view name) { missing.emplace_back(name); }, [](std::string_view) {});
  EXPECT_EQ(anomaly, std::optional<QuestAnomaly>(QuestAnomaly{1, 1, 1, 1}));
  EXPECT_TRUE(missing.empty());  // the missing index was not even looked for
}

}  // namespace
}  // namespace lisdor
