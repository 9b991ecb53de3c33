/*
 * Follows the working case, kept in slot 0, through its life: captured from the answers on screen,
 * saved for the next start, restored, stored among the sorted records or discarded. The store
 * tests run in memory, with ScriptedDialogs giving the user's replies and a fixed clock giving the
 * stamp. The tests that write use a temporary folder and open a second DossierFile to see what
 * reached the disk. WriteBeforeEnd is driven through sequences of injected write failures.
 */
#include "records/record_ops.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "platform/cp850.h"
#include "platform/dos_result.h"
#include "platform/fault_injection.h"
#include "records_fixture.h"
#include "support/date_time.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

using test::Name;

using test::At;

// A records state in memory holding the given records, available, with a working case.
DossierFile Records(const std::vector<test::FixtureRecord>& records) {
  DossierFile f;
  f.image = std::make_unique<DossierImage>(test::MakeImage(records));
  f.image->SetName(0, Name("DUPONT"));
  // In slot 0 the stamp is the position in the questionnaire; storing the case replaces it with
  // the date and time.
  f.image->SetStamp(0, 12);
  CaseProfile answers;
  answers[1] = 4;
  f.image->SetAnswers(0, answers);
  f.recordsAvailable = true;
  RebuildLetterIndex(f);
  return f;
}

std::string NameAt(const DossierFile& f, int n) {
  const PatientName name = f.image->Name(n);
  return std::string(name.begin(), name.end());
}

// Dialogs answering from scripts, recording what they were asked.
struct ScriptedDialogs {
  ScriptedDialogs(std::vector<std::optional<std::string>> n = {}, std::vector<bool> a = {})
      : names(std::move(n)), answers(std::move(a)) {}
  std::vector<std::optional<std::string>> names;
  std::vector<bool> answers;
  std::vector<std::pair<std::string, int>> asked;
  size_t nextName = 0, nextAnswer = 0;

  StoreDialogs Dialogs() {
    // The lambdas hold this, so the ScriptedDialogs must outlive the StoreDialogs made from it. A
    // question beyond the script makes at() throw, which fails the test instead of going
    // unnoticed.
    return {[this]() -> std::optional<PatientName> {
              // An empty optional in the script stands for the user cancelling the name entry.
              const auto& n = names.at(nextName++);
              if (!n) return std::nullopt;
              return Name(*n);
            },
            [this](const std::string& heading, int slot) {
              asked.emplace_back(heading, slot);
              return answers.at(nextAnswer++);
            },
            nullptr};
  }
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { SetTestClock(At(2026, 12, 31, 10, 30)); }
  // The clock override is shared by the whole test binary, so it is taken back after each test.
  void TearDown() override { SetTestClock(std::nullopt); }
};

TEST_F(StoreTest, NewNameGoesToItsSortedPlace) {
  DossierFile f = Records({{"ARNAUD"}, {"MARTIN"}});
  ScriptedDialogs d{{"DUPONT"}};
  StoreWorkingCase(f, d.Dialogs());
  EXPECT_EQ(f.Count(), 3);
  EXPECT_EQ(NameAt(f, 2), "DUPONT..............");
  EXPECT_EQ(NameAt(f, 3), "MARTIN..............");
  // The insertion pushed MARTIN from 2 to 3, and the letter index must follow.
  EXPECT_EQ(f.letters['M' - 'A'], 3);
  EXPECT_EQ(f.image->Stamp(2), test::Stamp(2026, 12, 31, 10, 30));
  EXPECT_EQ(f.image->Answers(2)[1], 4);
  // An '@' as first character marks the working record as empty; the case now lives only in slot
  // 2.
  EXPECT_EQ(f.image->FirstNameChar(0), '@');
  EXPECT_TRUE(f.recordsModified);
  EXPECT_TRUE(d.asked.empty());
}

TEST_F(StoreTest, ExistingNameConfirmedIsOverwrittenInPlace) {
  DossierFile f = Records({{"ARNAUD"}, {"DUPONT", test::Stamp(1991, 3, 5, 9, 7)}, {"MARTIN"}});
  ScriptedDialogs d{{"DUPONT"}, {true}};
  StoreWorkingCase(f, d.Dialogs());
  ASSERT_EQ(d.asked.size(), 1u);
  EXPECT_EQ(d.asked[0].first, Utf8ToCp850("Un dossier existe déjà sous ce nom."));
  // The dialog is given the slot of the record that would be lost, so that it can show it.
  EXPECT_EQ(d.asked[0].second, 2);
  EXPECT_EQ(f.Count(), 3);
  EXPECT_EQ(NameAt(f, 2), "DUPONT..............");
  // The old date of 1991 gives way to the clock's time, while the count and the place stay the
  // same.
  EXPECT_EQ(f.image->Stamp(2), test::Stamp(2026, 12, 31, 10, 30));
  EXPECT_EQ(f.image->Answers(2)[1], 4);
}

TEST_F(StoreTest, RefusedReplacementAsksTheNameAgain) {
  DossierFile f = Records({{"ARNAUD"}, {"DUPONT"}});
  ScriptedDialogs d{{"DUPONT", "DUPONTEL"}, {false}};
  StoreWorkingCase(f, d.Dialogs());
  // The refusal leads back to the name question, so both scripted names are used. DUPONTEL sorts
  // after DUPONT because the padding dot is lower than any letter.
  EXPECT_EQ(d.nextName, 2u);
  EXPECT_EQ(f.Count(), 3);
  EXPECT_EQ(NameAt(f, 2), "DUPONT..............");
  EXPECT_EQ(NameAt(f, 3), "DUPONTEL............");
}

TEST_F(StoreTest, CancelEmptiesTheWorkingRecordAndStoresNothing) {
  DossierFile f = Records({{"ARNAUD"}, {"DUPONT"}});
  ScriptedDialogs d{{"DUPONT", std::nullopt}, {false}};
  StoreWorkingCase(f, d.Dialogs());
  EXPECT_EQ(f.Count(), 2);
  // Cancelling discards the case but counts as a change, since the emptied slot 0 still has to be
  // written.
  EXPECT_EQ(f.image->FirstNameChar(0), '@');
  EXPECT_FALSE(WorkingCaseExists(f));
  EXPECT_TRUE(f.recordsModified);
}

TEST_F(StoreTest, EndingTheProgramDuringTheQuestionsKeepsTheWorkingCase) {
  DossierFile f = Records({{"ARNAUD"}, {"DUPONT"}});
  // The whole raw record is copied, so a change to the name, stamp or any answer would show.
  const std::string before(reinterpret_cast<const char*>(f.image->Record(0)), kRecordBytes);
  ScriptedDialogs d{{"DUPONT", std::nullopt}, {false}};
  StoreDialogs dialogs = d.Dialogs();
  // The script is the same as for a cancel; only aborted tells the two apart. When it returns
  // true, the missing name must not empty the working record.
  dialogs.aborted = [] { return true; };
  StoreWorkingCase(f, dialogs);
  EXPECT_EQ(f.Count(), 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.image->Record(0)), kRecordBytes), before);
  EXPECT_TRUE(WorkingCaseExists(f));
}

TEST_F(StoreTest, EmptyWorkingRecordOrUnavailableRecordsAskNothing) {
  DossierFile f = Records({{"ARNAUD"}});
  // Two separate reasons to ask nothing: first an empty working record, then a filled one while
  // the records are unavailable.
  f.image->SetFirstNameChar(0, '@');
  ScriptedDialogs d;
  StoreWorkingCase(f, d.Dialogs());
  f.image->SetFirstNameChar(0, 'D');
  f.recordsAvailable = false;
  StoreWorkingCase(f, d.Dialogs());
  EXPECT_EQ(d.nextName, 0u);
  EXPECT_FALSE(f.recordsModified);
}

TEST_F(StoreTest, FullFileOffersTheOldestAndKeepsTheCount) {
  std::vector<test::FixtureRecord> records;
  for (int n = 1; n <= 400; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "R%03d", n);
    // Record R010 is the oldest; R300 as old, but later in the list.
    const int32_t stamp =
        (n == 10 || n == 300) ? test::Stamp(1990, 1, 1, 0, 0) : test::Stamp(2000, 1, 1, 0, 0) + n;
    records.emplace_back(name, stamp);
  }
  DossierFile f = Records(records);
  ScriptedDialogs d{{"R150A"}, {true}};
  StoreWorkingCase(f, d.Dialogs());
  ASSERT_EQ(d.asked.size(), 1u);
  EXPECT_EQ(d.asked[0].first, Utf8ToCp850("Il y a déjà 400 dossiers dans \"Dossiers.LSR\""));
  // Of two equally old records the first in the list is offered, 10 and not 300.
  EXPECT_EQ(d.asked[0].second, 10);
  EXPECT_EQ(f.Count(), 400);
  // R010 is gone, R011..R150 moved down one place, the new record follows R150.
  EXPECT_EQ(NameAt(f, 10), "R011................");
  EXPECT_EQ(NameAt(f, 149), "R150................");
  EXPECT_EQ(NameAt(f, 150), "R150A...............");
  EXPECT_EQ(NameAt(f, 151), "R151................");
  EXPECT_EQ(NameAt(f, 400), "R400................");
}

TEST_F(StoreTest, FullFileOldestAfterTheNewName) {
  std::vector<test::FixtureRecord> records;
  for (int n = 1; n <= 400; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "R%03d", n);
    records.emplace_back(name, n == 390 ? 1 : 1000 + n);
  }
  DossierFile f = Records(records);
  ScriptedDialogs d{{"A"}, {true}};
  StoreWorkingCase(f, d.Dialogs());
  // Here the freed place lies after the new one, so the records between move up: A takes slot 1,
  // R001 to R389 shift to 2 to 390, and R391 onwards stay where they were.
  EXPECT_EQ(d.asked[0].second, 390);
  EXPECT_EQ(f.Count(), 400);
  EXPECT_EQ(NameAt(f, 1), "A...................");
  EXPECT_EQ(NameAt(f, 2), "R001................");
  EXPECT_EQ(NameAt(f, 390), "R389................");
  EXPECT_EQ(NameAt(f, 391), "R391................");
}

TEST_F(StoreTest, NamesDifferingOnlyInCaseAreDifferentRecords) {
  DossierFile f = Records({{"DUPONT"}, {"ZOLA"}});
  ScriptedDialogs d{{"dupont"}};
  StoreWorkingCase(f, d.Dialogs());
  EXPECT_TRUE(d.asked.empty());
  EXPECT_EQ(f.Count(), 3);
  // Names are ordered by their character codes, in which lowercase letters follow all capitals, so
  // dupont comes after ZOLA.
  EXPECT_EQ(NameAt(f, 3), "dupont..............");
}

TEST(ConfirmReplaceText, FourLinesWithNamesAndDates) {
  DossierFile f = Records({{"DUPONT", test::Stamp(1991, 3, 5, 9, 7)}});
  f.image->SetStamp(0, test::Stamp(2026, 12, 31, 10, 30));
  // The record to be replaced comes from the slot given, the replacing one from slot 0. Day and
  // hour are padded with a space to two places, which keeps both lines aligned.
  EXPECT_EQ(ConfirmReplaceText(*f.image, "Titre", 1),
            "\x03Titre\x0D"
            "Remplacer: DUPONT.............. du  5/03/91  9:07\x0D"
            "par      : DUPONT.............. du 31/12/26 10:30\x0D"
            "\x03?");
}

TEST(DeleteRecord, LaterRecordsMoveDown) {
  DossierFile f = Records({{"ARNAUD"}, {"DUPONT"}, {"MARTIN"}});
  DeleteRecord(f, 1);
  EXPECT_EQ(f.Count(), 2);
  EXPECT_EQ(NameAt(f, 1), "DUPONT..............");
  EXPECT_EQ(NameAt(f, 2), "MARTIN..............");
  EXPECT_EQ(f.letters['M' - 'A'], 2);
  EXPECT_TRUE(f.recordsModified);
}

class WorkingCaseTest : public ::testing::Test {
 protected:
  // The questionnaire is not loaded; only its number of symptoms is set.
  WorkingCaseTest() : q_(std::make_unique<Questionnaire>()) { q_->symptomCount = 278; }
  std::unique_ptr<Questionnaire> q_;
  CaseState c_;
};

TEST_F(WorkingCaseTest, CaptureOnlyChangedAnswers) {
  DossierFile f = Records({});
  f.image->SetFirstNameChar(0, '@');
  c_.patientName = Name("MARTIN");
  CaptureWorkingCase(f, c_, *q_);
  // A patient name alone does not make a working case: with no answer changed, the slot stays
  // empty and nothing is marked for writing.
  EXPECT_EQ(f.image->FirstNameChar(0), '@');
  EXPECT_FALSE(f.recordsModified);

  c_.text[5] = '7';
  c_.text[200] = '0';
  CaptureWorkingCase(f, c_, *q_);
  EXPECT_EQ(NameAt(f, 0), "MARTIN..............");
  EXPECT_EQ(f.image->Stamp(0), 200);  // the last answered symptom
  EXPECT_EQ(f.image->Answers(0)[5], 7);
  // The character '0' is an answer of 0, distinct from a line left unanswered.
  EXPECT_EQ(f.image->Answers(0)[200], 0);
  EXPECT_EQ(f.image->Answers(0)[6], kNotAnswered);
  // Capturing clears the case's own flag and sets the file's: the change has moved from the screen
  // to the image but is not yet on disk.
  EXPECT_FALSE(c_.profileModified);
  EXPECT_TRUE(f.recordsModified);
}

TEST_F(WorkingCaseTest, RestoreResumesOnlyACaseWithItsPosition) {
  DossierFile f = Records({});
  PatientName name;
  CaseProfile answers;
  int16_t position = 0;
  EXPECT_TRUE(RestoreWorkingCase(f, name, answers, position));
  EXPECT_EQ(std::string(name.begin(), name.end()), "DUPONT..............");
  EXPECT_EQ(position, 12);
  EXPECT_EQ(answers[1], 4);
  EXPECT_EQ(answers[2], kNotAnswered);

  // Both values fall just outside the positions 1 to 278. Name, answers and position are filled
  // beforehand to show what a refusal does to them: the first two are emptied, the position keeps
  // its 99.
  for (int32_t stamp : {0, 279}) {
    f.image->SetStamp(0, stamp);
    name = Name("X");
    answers.bytes.fill(15);
    position = 99;
    EXPECT_FALSE(RestoreWorkingCase(f, name, answers, position)) << stamp;
    EXPECT_EQ(name[0], '@');
    EXPECT_EQ(position, 99);
    EXPECT_EQ(answers[1], kNotAnswered);
  }
  // The position is valid again, so the refusals below can come only from the records being
  // unavailable.
  f.image->SetStamp(0, 12);
  f.recordsAvailable = false;
  EXPECT_FALSE(RestoreWorkingCase(f, name, answers, position));
  EXPECT_FALSE(WorkingCaseExists(f));
}

TEST_F(WorkingCaseTest, PeriodicSaveKeepsTheCaseForTheNextStart) {
  test::TempFolder folder;
  {
    DossierFile f;
    ASSERT_EQ(OpenDossierFile(f, {}), 0);
    c_.patientName = Name("MARTIN");
    c_.text[3] = '5';
    // The position lies beyond the only answered line, 3, and it is 42 that must come back.
    c_.nav.currentSymptom = 42;
    PeriodicSave(f, c_, *q_, {});
    // A cleared flag means the save went as far as the file and did not stop at the image.
    EXPECT_FALSE(f.recordsModified);
  }
  // A second object knows only what the first one wrote.
  DossierFile next;
  ASSERT_EQ(OpenDossierFile(next, {}), 0);
  ASSERT_TRUE(WorkingCaseExists(next));
  PatientName name;
  CaseProfile answers;
  int16_t position = 0;
  ASSERT_TRUE(RestoreWorkingCase(next, name, answers, position));
  EXPECT_EQ(std::string(name.begin(), name.end()), "MARTIN..............");
  EXPECT_EQ(position, 42);
  EXPECT_EQ(answers[3], 5);
}

TEST_F(WorkingCaseTest, SaveCaseStoresAndWrites) {
  test::TempFolder folder;
  DossierFile f;
  ASSERT_EQ(OpenDossierFile(f, {}), 0);
  c_.patientName = Name("MARTIN");
  c_.text[3] = '5';
  ScriptedDialogs d{{"MARTIN"}};
  // One call captures the case, asks for the name, stores the record and writes the file.
  SaveCase(f, c_, *q_, d.Dialogs(), {});
  EXPECT_EQ(f.Count(), 1);
  EXPECT_FALSE(f.recordsModified);
  DossierFile next;
  ASSERT_EQ(OpenDossierFile(next, {}), 0);
  EXPECT_EQ(next.Count(), 1);
  EXPECT_EQ(next.image->Answers(1)[3], 5);
  // The emptied working slot must reach the disk too, or the next start would resume a case
  // already stored.
  EXPECT_FALSE(WorkingCaseExists(next));
}

// One step of the way out: whether the write fails, the user's answer if asked, and what
// is expected: the question asked or not, and whether the program may end.
struct EndStep {
  bool writeFails;
  bool answer;
  bool asked;
  bool mayEnd;
};

// The write before the end: a failure keeps the program running, the second in a row asks
// once whether to leave anyway, a success starts the count again; once the user chose to
// leave nothing more is written or asked.
TEST(WriteBeforeEnd, KeepsTheProgramUntilWrittenOrLeftKnowingly) {
  struct Run {
    const char* label;
    std::vector<EndStep> steps;
  };
  // In "left knowingly" the first failure keeps the program running, the second asks and gets yes,
  // and the third step ends at once without a write or a question. After a no, the very next
  // failure asks again. In the last run the success resets the count, so the failure after it
  // counts as a first one and does not ask.
  const std::vector<Run> runs = {
      {"written at once", {{false, false, false, true}}},
      {"written at the second try", {{true, false, false, false}, {false, false, false, true}}},
      {"left knowingly",
       {{true, false, false, false}, {true, true, true, true}, {true, false, false, true}}},
      {"asked again after no",
       {{true, false, false, false}, {true, false, true, false}, {true, true, true, true}}},
      {"a success in between",
       {{true, false, false, false}, {false, false, false, true}, {true, false, false, false}}},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.label);
    test::TempFolder folder;
    DossierFile f;
    ASSERT_EQ(OpenDossierFile(f, {}), 0);
    const std::string before = test::ReadFile("Dossiers.Lsr");
    for (size_t i = 0; i < run.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const EndStep& step = run.steps[i];
      // Each step changes the image, so a successful write leaves a file that differs from the one
      // first opened.
      f.image->SetFirstNameChar(0, static_cast<char>('A' + i));
      f.recordsModified = true;
      if (step.writeFails) InjectFault(FileOp::Write, kDosDiskFull);
      test::MessageLog log;
      bool asked = false;
      const bool mayEnd = WriteBeforeEnd(f, log.Hooks(), [&] {
        asked = true;
        return step.answer;
      });
      // Where no write is tried, as in the last step of "left knowingly", the fault is never used
      // up; clearing it keeps it from striking a later step.
      ClearFaults();
      EXPECT_EQ(asked, step.asked);
      EXPECT_EQ(mayEnd, step.mayEnd);
      const bool written = !step.writeFails && !f.leftUnwritten;
      // The flag stays set after a failure, so the change is not forgotten, and also once the user
      // has left without writing.
      EXPECT_EQ(f.recordsModified, !written);
      // A failed write is told once, in words; after leaving nothing is tried.
      const bool tried = !(i > 0 && run.steps[i - 1].asked && run.steps[i - 1].answer);
      EXPECT_EQ(log.messages.size(), step.writeFails && tried ? 1u : 0u);
      if (written) {
        EXPECT_NE(test::ReadFile("Dossiers.Lsr"), before);
      }
    }
  }
}

}  // namespace
}  // namespace lisdor
