#include "records/record_edition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "questionnaire/questionnaire_edition.h"
#include "records_fixture.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

using test::ReadFile;
using test::WriteFile;

// Every line answered 5: what an edition withdraws is then the lines it changed.
std::vector<uint8_t> AllAnswered() {
  return std::vector<uint8_t>(kMaxSymptoms, 5);
}

// The lines whose question changed after the given edition, ascending.
std::vector<int> ChangedSince(int edition) {
  std::vector<int> lines;
  for (int e = edition + 1; e <= kQuestionnaireEdition; ++e) {
    for (int line : LinesChangedIn(e)) lines.push_back(line);
  }
  return lines;
}

// The header bytes 11 and 12 as a file may hold them.
DossierImage WithEditionBytes(uint8_t edition, uint8_t check) {
  DossierImage image = test::MakeImage({{"ARNAUD"}, {"DUPONT", 0, AllAnswered()}});
  image.SetName(kWorkingSlot, test::Name("EN COURS"));
  image.SetStamp(kWorkingSlot, 12);
  CaseProfile working;
  working[136] = 4;
  working[1] = 3;
  image.SetAnswers(kWorkingSlot, working);
  image.bytes()[kEditionOffset] = edition;
  image.bytes()[kEditionOffset + 1] = check;
  return image;
}

TEST(QuestionnaireEdition, AnswersToChangedLinesAreWithdrawnAndNoOthers) {
  // The second edition changed lines 136 and 137; no later one gave them back.
  EXPECT_EQ(std::vector<int>(LinesChangedIn(2).begin(), LinesChangedIn(2).end()),
            (std::vector<int>{136, 137}));
  EXPECT_TRUE(LinesChangedIn(1).empty());
  EXPECT_TRUE(LinesChangedIn(kQuestionnaireEdition + 1).empty());
  for (int from = 1; from <= kQuestionnaireEdition + 1; ++from) {
    SCOPED_TRACE(from);
    CaseProfile answers;
    for (int s = 1; s <= kMaxSymptoms; ++s) answers[s] = static_cast<uint8_t>(s % 10);
    const CaseProfile before = answers;
    const std::vector<int> changed = ChangedSince(from);
    EXPECT_EQ(WithdrawChangedAnswers(answers, from), static_cast<int>(changed.size()));
    for (int s = 1; s <= kMaxSymptoms; ++s) {
      const bool withdrawn = std::find(changed.begin(), changed.end(), s) != changed.end();
      EXPECT_EQ(answers[s], withdrawn ? kNotAnswered : before[s]) << s;
    }
    // An unanswered line is not counted as withdrawn.
    EXPECT_EQ(WithdrawChangedAnswers(answers, from), 0);
  }
}

struct EditionCase {
  std::string label;
  uint8_t edition, check;
  int readAs;  // the edition the answers are taken from
};

// A file of an earlier edition, or one from before editions were recorded, loses its answers
// to the lines changed since, in its stored records and its working case; the practitioner is
// told once; the file then records the current edition and the next start says nothing.
TEST(OpenDossierFile, AnOlderEditionLosesTheAnswersToChangedLinesAndSaysSoOnce) {
  const int current = kQuestionnaireEdition;
  const std::vector<EditionCase> cases = {
      {"zeros of the older program", 0, 0, kUnrecordedEdition},
      {"the first edition", 1, 0xFE, 1},
      {"bytes that are no edition", 1, 0x00, kUnrecordedEdition},
      {"the current edition", static_cast<uint8_t>(current), static_cast<uint8_t>(~current),
       current},
  };
  for (const EditionCase& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    const std::string before = test::ImageBytes(WithEditionBytes(c.edition, c.check));
    WriteFile("Dossiers.Lsr", before);
    test::MessageLog log;
    DossierFile f;
    ASSERT_EQ(OpenDossierFile(f, log.Hooks()), 0);

    const std::vector<int> changed = ChangedSince(c.readAs);
    const CaseProfile dupont = f.image->Answers(2);
    for (int s = 1; s <= kMaxSymptoms; ++s) {
      const bool withdrawn = std::find(changed.begin(), changed.end(), s) != changed.end();
      EXPECT_EQ(dupont[s], withdrawn ? kNotAnswered : 5) << s;
    }
    const bool workingLoses = c.readAs < 2;
    EXPECT_EQ(f.image->Answers(kWorkingSlot)[136], workingLoses ? kNotAnswered : 4);
    EXPECT_EQ(f.image->Answers(kWorkingSlot)[1], 3);

    std::vector<RecordMessage> told;
    if (!changed.empty()) {
      WithdrawnAnswers expected;
      expected.fromEdition = c.readAs;
      NoteWithdrawn(expected, "DUPONT", static_cast<int>(changed.size()));
      if (workingLoses) NoteWithdrawn(expected, "cas en cours", 1);
      told.push_back(WithdrawnAnswersMessage(expected));
    }
    EXPECT_EQ(log.messages, told);

    // The same bytes everywhere else; the edition recorded for the next start.
    const std::string after = ReadFile("Dossiers.Lsr");
    ASSERT_EQ(after.size(), kImageSize);
    EXPECT_EQ(static_cast<uint8_t>(after[kEditionOffset]), current);
    EXPECT_EQ(static_cast<uint8_t>(after[kEditionOffset + 1]), static_cast<uint8_t>(~current));
    EXPECT_EQ(after.substr(0, kEditionOffset), before.substr(0, kEditionOffset));
    EXPECT_EQ(after.substr(13, 7), before.substr(13, 7));
    EXPECT_TRUE(ReadFile("Dossiers.Bak") == before);
    DossierFile again;
    test::MessageLog quiet;
    ASSERT_EQ(OpenDossierFile(again, quiet.Hooks()), 0);
    EXPECT_TRUE(quiet.messages.empty());
    EXPECT_EQ(again.image->Answers(2), dupont);
  }
}

TEST(OpenDossierFile, ALaterEditionKeepsItsAnswersAndItsNumber) {
  test::TempFolder folder;
  const int later = kQuestionnaireEdition + 1;
  WriteFile("Dossiers.Lsr", test::ImageBytes(WithEditionBytes(static_cast<uint8_t>(later),
                                                              static_cast<uint8_t>(~later))));
  test::MessageLog log;
  DossierFile f;
  ASSERT_EQ(OpenDossierFile(f, log.Hooks()), 0);
  EXPECT_TRUE(log.messages.empty());
  EXPECT_EQ(f.image->Answers(2)[136], 5);
  EXPECT_EQ(f.image->Edition(), later);
}

// The box has three lines of at most 50 columns: as many records named as fit, the others
// counted.
TEST(WithdrawnAnswersMessage, NamesTheRecordsThatFitAndCountsTheOthers) {
  struct Case {
    std::vector<std::pair<std::string, int>> records;
    std::string second, third;
  };
  const std::vector<Case> cases = {
      {{{"DUPONT", 1}}, "1 réponse retirée dans 1 dossier :", "DUPONT (1)."},
      {{{"DUPONT", 2}, {"MARTIN", 13}},
       "15 réponses retirées dans 2 dossiers :",
       "DUPONT (2), MARTIN (13)."},
      {{{"ABCDEFGHIJKLMNOPQRST", 2}, {"UVWXYZABCDEFGHIJKLMN", 2}, {"C", 2}, {"D", 2}},
       "8 réponses retirées dans 4 dossiers :",
       "ABCDEFGHIJKLMNOPQRST (2) et 3 autres."},
      {{{"ABCDEFGHIJKLMNOPQRST", 2}, {"UVWXYZABCDEFGHIJKLMN", 2}, {"C", 2}},
       "6 réponses retirées dans 3 dossiers :",
       "ABCDEFGHIJKLMNOPQRST (2) et 2 autres."},
      {{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}, {"G", 1}, {"H", 1}},
       "8 réponses retirées dans 8 dossiers :",
       "A (1), B (1), C (1), D (1), E (1) et 3 autres."},
  };
  for (const Case& c : cases) {
    WithdrawnAnswers w;
    for (const auto& [name, n] : c.records) NoteWithdrawn(w, name, n);
    const RecordMessage m = WithdrawnAnswersMessage(w);
    EXPECT_EQ(m.flags, kAttentionOkBox);
    const std::string first = "\x03" + Utf8ToCp850("Des questions ont changé (" +
                                                   std::to_string(kQuestionnaireEdition) +
                                                   "e édition) :");
    EXPECT_EQ(m.text, first + "\x0D\x03" + Utf8ToCp850(c.second) + "\x0D\x03" + c.third);
  }
}

}  // namespace
}  // namespace lisdor
