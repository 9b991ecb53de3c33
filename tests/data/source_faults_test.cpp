/*
 * Feeds small faulty sources to the parsers of the questionnaire, the index and the remedies, and
 * looks in the BuildLog for the message that each fault must leave. The index and remedy tests
 * parse a questionnaire first, because symptom keys are resolved against it, and give it a log of
 * its own so that its messages stay apart from those under test. A fault does not stop the work,
 * so some tests also check what was still built from the good entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "tool/data/index_source.h"
#include "tool/data/quest_source.h"
#include "tool/data/remedy_source.h"

namespace lisdor::data {
namespace {

// A small questionnaire source: enough to name keys, not a whole questionnaire.
QuestSource SmallQuest(BuildLog& log) {
  // Symptoms are numbered by their S lines alone: froid is 1 and chaud is 2, while the P and E
  // lines take no number. The tests below rely on this order.
  return ParseQuestSource("P Page\nS froid | Frileux\nS chaud | Aggravé par la chaleur\nE fin\n",
                          "q.txt", log);
}

// Matches a part of the message, so other errors in the same log do not disturb the check.
bool Mentions(const BuildLog& log, const std::string& part) {
  for (const std::string& e : log.Errors()) {
    if (e.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(QuestSourceFaults, EachFaultIsNamedWithItsLine) {
  struct Case {
    const char* source;
    const char* expected;
  } cases[] = {
      {"P A\nS a | un\nS a | deux\nE\n", "clé en double"},
      {"P A\nS Mauvaise | x\nS b | y\nE\n", "clé invalide"},
      {"P A\nT x\nT y\n", "ligne de fin"},
      {"X A\n", "genre de ligne inconnu"},
      {"Titre\n", "lettre de genre"},
      {"P A\nS a | œuf\nE\n", "page de code 850"},
  };
  // Each case has a fresh log, so a message left by one source cannot satisfy the next.
  for (const Case& c : cases) {
    BuildLog log;
    ParseQuestSource(c.source, "q.txt", log);
    EXPECT_TRUE(Mentions(log, c.expected)) << c.source;
  }
}

TEST(QuestSourceFaults, AWordingTooLongForColumn72IsRefused) {
  BuildLog log;
  // "S " and 68 letters end in column 70, which leaves a single column before the equal sign in
  // column 72.
  ParseQuestSource("P A\nS a | " + std::string(68, 'x') + "\nS b | y\nE\n", "q.txt", log);
  EXPECT_TRUE(Mentions(log, "libellé trop long"));
}

TEST(QuestSourceFaults, SymptomLinesAreBuiltWithTheirEqualSignInColumn72) {
  BuildLog log;
  const QuestSource q = SmallQuest(log);
  ASSERT_EQ(q.lines.size(), 4u);
  EXPECT_EQ(q.lines[1].size(), 72u);
  // lines[0] is the page line, so the first symptom is lines[1]. Offset 69 is column 70: a dot, a
  // blank, then the equal sign.
  EXPECT_EQ(q.lines[1].substr(0, 10), "S Frileux ");
  EXPECT_EQ(q.lines[1].substr(69), ". =");
  EXPECT_EQ(q.Number("chaud"), 2);
}

TEST(IndexSourceFaults, WordsAreCheckedAndSortedByTheirFirstLetter) {
  BuildLog questLog;
  const QuestSource q = SmallQuest(questLog);
  BuildLog log;
  // Semicolons part the entries, while a comma stays inside one, as in "Chaleur, aggrave". Of the
  // five entries, Élan and the one under zut are refused, and the other three come out sorted
  // although Chaleur was written before Ardeur.
  const auto lines = BuildIndexLines(
      "chaud: Chaleur, aggrave; Ardeur\nfroid: Frileux; Élan\nzut: Mot\n", "i.txt", q, log);
  EXPECT_TRUE(Mentions(log, "sans accent"));               // Élan
  EXPECT_TRUE(Mentions(log, "clé de symptôme inconnue"));  // zut
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Ardeur                    S  2");
  EXPECT_EQ(lines[1].substr(0, 7), "Chaleur");
  // The S stands at offset 26, so a word of 25 characters still leaves one blank before it and a
  // word of 26 would leave none.
  EXPECT_EQ(lines[2].substr(26), "S  1");
}

// The number column keeps its blank, and one set of words never names two symptoms.
TEST(IndexSourceFaults, AWordOfTwentySixCharactersOrTheSameWordsForTwoSymptomsAreRefused) {
  BuildLog questLog;
  const QuestSource q = SmallQuest(questLog);
  struct Case {
    std::string source, expected;
  };
  // The second case differs only by its capital: words are compared without regard to case, and
  // the message quotes the first spelling.
  const Case cases[] = {
      {"chaud: " + std::string(26, 'a') + "\nfroid: Froid\n", "dépasse 25 caractères"},
      {"chaud: Trac\nfroid: trac\n", "« Trac » désigne deux symptômes (« chaud » et « froid »)"},
  };
  for (const Case& c : cases) {
    BuildLog log;
    BuildIndexLines(c.source, "i.txt", q, log);
    EXPECT_TRUE(Mentions(log, c.expected)) << c.source;
  }
  BuildLog log;
  // Both limits from the good side: 25 characters pass, and "Trac, frilosité" differs from "Trac"
  // as a whole entry. Its accent is accepted because it is not on the first letter.
  const auto lines =
      BuildIndexLines("chaud: " + std::string(25, 'a') + "; Trac\nfroid: Trac, frilosité\n",
                      "i.txt", q, log);
  EXPECT_TRUE(log.Ok());
  EXPECT_EQ(lines.size(), 3u);
}

TEST(IndexSourceFaults, ASymptomWithoutAnyWordIsReported) {
  BuildLog questLog;
  const QuestSource q = SmallQuest(questLog);
  BuildLog log;
  BuildIndexLines("chaud: Chaleur\n", "i.txt", q, log);
  EXPECT_TRUE(Mentions(log, "« froid » n'a aucun mot"));
}

TEST(RemedySourceFaults, UnknownKeysRepeatsAndBadGradesAreRefused) {
  BuildLog questLog;
  const QuestSource q = SmallQuest(questLog);
  struct Case {
    const char* source;
    const char* expected;
  } cases[] = {
      {"= Remedium\nfroid:5 tiede:3\n", "clé de symptôme inconnue « tiede »"},
      {"= Remedium\nfroid:5 froid:3\n", "noté deux fois"},
      {"= Remedium\nfroid:12\n", "clé:chiffre"},
      {"froid:5\n", "avant le premier nom"},
      {"= Remedium nomen longissimum\nfroid:5\n", "plus de 20 caractères"},
      {"= 3 Remedium\nfroid:5\n", "commence par une lettre"},
  };
  // A grade is one digit, so froid:12 is refused as malformed. "Remedium nomen longissimum" has 26
  // characters, above the limit of 20.
  for (const Case& c : cases) {
    BuildLog log;
    std::vector<RemedySource> remedies;
    ParseRemedyFile(c.source, "r.txt", q, remedies, log);
    EXPECT_TRUE(Mentions(log, c.expected)) << c.source;
  }
}

TEST(RemedySourceFaults, FinishingSortsAppliesTheRulesAndCountsAnswers) {
  BuildLog questLog;
  const QuestSource q = SmallQuest(questLog);
  BuildLog log;
  std::vector<RemedySource> remedies;
  ParseRemedyFile("= Zeta\nfroid:7\n= Alpha\nchaud:3\n= Alpha\nfroid:1\n", "r.txt", q, remedies,
                  log);
  // Finishing reports the second Alpha but keeps it, hence three remedies, with Zeta moved from
  // first to last.
  FinishRemedies(remedies, log);
  ASSERT_EQ(remedies.size(), 3u);
  EXPECT_EQ(remedies[0].name, "Alpha");
  EXPECT_EQ(remedies[2].name, "Zeta");
  // Symptoms 1 and 2 exclude each other: a chilly remedy is not worse from heat.
  EXPECT_EQ(remedies[2].answers[2], 0);
  EXPECT_TRUE(Mentions(log, "remède en double « Alpha »"));
  // Zeta's source grades only froid; the zero given to chaud by the rule brings its count to 2.
  EXPECT_TRUE(Mentions(log, "Zeta : 2 symptômes notés avec les règles de réponse, 11 au moins"));
  EXPECT_TRUE(Mentions(log, "3 remèdes au lieu de 398"));
}

// The floor of 11 answers counts the zeros that the answer rules give: "froid" makes "chaud" 0.
TEST(RemedySourceFaults, TheFloorOfElevenCountsTheRulesZeros) {
  std::string quest = "P Page\nS froid | Frileux\nS chaud | Aggravé par la chaleur\n";
  std::string grades;
  // Nine keys, a to i, so that froid or j makes the tenth grade of a remedy. They come after froid
  // and chaud, which must stay symptoms 1 and 2 for the rule to apply to them.
  for (char c = 'a'; c <= 'i'; ++c) {
    quest += std::string("S ") + c + " | Symptome " + c + "\n";
    grades += std::string(" ") + c + ":4";
  }
  quest += "S j | Symptome j\nE fin\n";
  BuildLog questLog;
  const QuestSource q = ParseQuestSource(quest, "q.txt", questLog);
  BuildLog log;
  std::vector<RemedySource> remedies;
  // Ten grades each: with froid the rules add chaud:0 (11 answers); with j they add nothing.
  ParseRemedyFile("= Frigidum\nfroid:5" + grades + "\n= Neutrum\nj:5" + grades + "\n", "r.txt", q,
                  remedies, log);
  FinishRemedies(remedies, log);
  // Frigidum has 10 grades and one zero from the rule, which just meets the floor of 11.
  EXPECT_FALSE(Mentions(log, "Frigidum :"));
  EXPECT_TRUE(Mentions(log, "Neutrum : 10 symptômes notés"));
}

}  // namespace
}  // namespace lisdor::data
