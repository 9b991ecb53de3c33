/*
 * The current case is put among the stored records through the name box, with the keys scripted in
 * advance and played while SaveCase runs. Each test then opens the file afresh, because what
 * matters is what the next start would find: the stored records, and the working case kept in slot
 * 0. The last two tests cover the save made without a question and a write that fails.
 */
#include <gtest/gtest.h>

#include "platform/dos_result.h"
#include "platform/fault_injection.h"
#include "questionnaire/case_state.h"
#include "records/dossier_file.h"
#include "records/record_ops.h"
#include "records/screens/record_calls.h"
#include "records_screen_fixture.h"
#include "shell/commands.h"
#include "support/temp_folder.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

// Text longer than the name is cut; a shorter one keeps its full stops.
PatientName Named(const std::string& text) {
  PatientName name;
  name.fill('.');
  text.copy(name.data(), name.size());
  return name;
}

class StoreCaseScreen : public ::testing::Test {
 protected:
  // Every test starts with the same unsaved case, MARTIN with answer 3 to symptom 7. The 3 found
  // later in a stored record shows that it came from this case, since the fixture's records answer
  // only symptom 1.
  void SetUp() override {
    test::ResetCase();
    TheCase().patientName = Named("MARTIN");
    TheCase().text[7] = '3';
  }
  void TearDown() override {
    // Injected faults are global, so one left unused would strike a later test.
    ClearFaults();
    FreeDossierFile();
  }
  // The records file as the next start reads it.
  DossierFile Reopened() {
    DossierFile f;
    EXPECT_EQ(OpenDossierFile(f, {}), 0);
    return f;
  }
  test::TempFolder folder_;
};

TEST_F(StoreCaseScreen, NameBoxStoresTheCaseInItsPlace) {
  test::OpenDossiers({"ARNAUD", "DUPONT", "ZOLA"});
  test::UiHarness ui;
  ui.Check([&] {
      EXPECT_TRUE(ui.ScreenHas("Ranger ce dossier"));
      EXPECT_TRUE(ui.ScreenHas("sous le nom :"));
      EXPECT_TRUE(ui.ScreenHas("MARTIN.............."));
    }).Keys({kbEnter});
  ui.Run([] { SaveCase(false); });
  DossierFile f = Reopened();
  ASSERT_EQ(f.Count(), 4);
  // MARTIN goes between DUPONT and ZOLA, so it takes slot 3 and ZOLA moves to 4. The letter index
  // must point to the same slot.
  EXPECT_EQ(test::NameText(f.image->Name(3)), "MARTIN..............");
  EXPECT_EQ(FormatRecordDate(f.image->Stamp(3)), "23/12/26  9:05");
  EXPECT_EQ(f.image->Answers(3)[7], 3);
  EXPECT_EQ(f.letters['M' - 'A'], 3);
  EXPECT_FALSE(WorkingCaseExists(f));
}

TEST_F(StoreCaseScreen, ExistingNameIsReplacedAfterConfirmation) {
  test::OpenDossiers({"ARNAUD", "MARTIN"});
  test::UiHarness ui;
  ui.Keys({kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("Un dossier existe déjà sous ce nom."));
        EXPECT_TRUE(ui.ScreenHas("Remplacer: MARTIN.............. du  5/03/91  9:07"));
        EXPECT_TRUE(ui.ScreenHas("par      : MARTIN.............. du 23/12/26  9:05"));
        EXPECT_EQ(ui.app().HelpCtx(), hcConfirm);
      })
      .Keys({kbEnter});
  ui.Run([] { SaveCase(false); });
  DossierFile f = Reopened();
  // A replacement overwrites slot 2, so the count stays at 2.
  ASSERT_EQ(f.Count(), 2);
  EXPECT_EQ(f.image->Answers(2)[7], 3);
  EXPECT_EQ(FormatRecordDate(f.image->Stamp(2)), "23/12/26  9:05");
}

// The first Esc refuses the replacement and returns to the name box; the second cancels that too.
// The stored MARTIN keeps its own answers, with symptom 7 unanswered.
TEST_F(StoreCaseScreen, RefusedReplacementAsksAgainAndCancelEmptiesTheWorkingCase) {
  test::OpenDossiers({"ARNAUD", "MARTIN"});
  test::UiHarness ui;
  ui.Keys({kbEnter, kbEsc})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("Ranger ce dossier"));
        EXPECT_FALSE(ui.ScreenHas("Un dossier existe"));
      })
      .Keys({kbEsc});
  ui.Run([] { SaveCase(false); });
  DossierFile f = Reopened();
  EXPECT_EQ(f.Count(), 2);
  EXPECT_EQ(f.image->Answers(2)[7], kNotAnswered);
  EXPECT_FALSE(WorkingCaseExists(f));
}

TEST_F(StoreCaseScreen, EndingTheProgramDuringTheQuestionKeepsTheWorkingCase) {
  test::OpenDossiers({"ARNAUD"});
  test::UiHarness ui;  // the script ends while the name box is up
  ui.Run([] { SaveCase(false); });
  DossierFile f = Reopened();
  // The working case in slot 0 is not counted among the records, so the count is still 1.
  EXPECT_EQ(f.Count(), 1);
  ASSERT_TRUE(WorkingCaseExists(f));
  EXPECT_EQ(test::NameText(f.image->Name(0)), "MARTIN..............");
  EXPECT_EQ(f.image->Stamp(0), 7);
}

TEST_F(StoreCaseScreen, LeavingTheProgramEscKeepsTheCaseAndOnlyItsButtonThrowsItAway) {
  struct Case {
    const char* what;
    std::vector<uint16_t> keys;
    bool kept;    // the working case is there at the next start
    int stored;   // records in the file
  };
  const Case cases[] = {
      {"Esc", {kbEsc}, true, 1},
      {"Abandonner le cas", {AltKey('A')}, false, 1},
      // The button is never the default: Enter stores the case.
      {"Enter", {kbEnter}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round sets up the case and the file again, because the round before may have stored the
    // case or thrown it away.
    test::ResetCase();
    TheCase().patientName = Named("MARTIN");
    TheCase().text[7] = '3';
    test::OpenDossiers({"ARNAUD"});
    test::UiHarness ui;
    ui.Check([&] {
      EXPECT_TRUE(ui.ScreenHas("Ranger ce dossier"));
      EXPECT_TRUE(ui.ScreenHas("Esc : garder le cas pour plus tard"));
      EXPECT_TRUE(ui.ScreenHas("Abandonner le cas"));
    });
    for (uint16_t k : c.keys) ui.Keys({k});
    bool mayEnd = false;
    ui.Run([&] { mayEnd = SaveCase(true); });
    EXPECT_TRUE(mayEnd);
    DossierFile f = Reopened();
    EXPECT_EQ(f.Count(), c.stored);
    // An assertion, so that slot 0 is not read below when the outcome is not the expected one.
    ASSERT_EQ(WorkingCaseExists(f), c.kept);
    if (c.kept) {
      EXPECT_EQ(test::NameText(f.image->Name(0)), "MARTIN..............");
      EXPECT_EQ(f.image->Answers(0)[7], 3);
    }
    // Both the reopened file and the program's own are released before the next round writes
    // Dossiers.Lsr again.
    FreeDossierFile(f);
    FreeDossierFile();
  }
}

TEST_F(StoreCaseScreen, IdleSaveWritesTheWorkingCase) {
  test::OpenDossiers({});
  test::UiHarness ui;
  uint16_t context = 0;
  ui.Run([&] {
    // The context is set before the save and read straight after it, to show that saving leaves
    // the user's help context as it was.
    ui.app().SetHelpCtx(hcCaseStep3);
    PeriodicSave();
    context = ui.app().HelpCtx();
  });
  EXPECT_EQ(context, hcCaseStep3);
  DossierFile f = Reopened();
  ASSERT_TRUE(WorkingCaseExists(f));
  EXPECT_EQ(f.image->Answers(0)[7], 3);
}

// The change to ARNAUX exists only in memory when the write fails. The file must keep its earlier
// bytes, with no Dossiers.New left beside it, and recordsModified must stay set so that the change
// still counts as unwritten.
TEST_F(StoreCaseScreen, FailedWriteShowsTheFileAndKeepsTheRecords) {
  test::OpenDossiers({"ARNAUD"});
  test::UiHarness ui;
  std::string before;
  ui.Check([&] {
      EXPECT_TRUE(ui.ScreenHas("Erreur"));
      EXPECT_TRUE(ui.ScreenHas("Le disque est trop plein."));
      EXPECT_TRUE(ui.ScreenHas("Les dossiers ne sont pas enregistrés."));
    }).Keys({kbEsc});
  ui.Run([&] {
    before = test::ReadFile("Dossiers.Lsr");
    TheDossiers().image->SetName(1, Named("ARNAUX"));
    TheDossiers().recordsModified = true;
    // The fault is injected last, just before the write under test, so that it does not strike the
    // writing of the test's own file.
    InjectFault(FileOp::Write, kDosDiskFull);
    WritePendingRecords();
  });
  EXPECT_TRUE(TheDossiers().recordsModified);
  EXPECT_TRUE(test::ReadFile("Dossiers.Lsr") == before);
  EXPECT_FALSE(test::FileExists("Dossiers.New"));
}

}  // namespace
}  // namespace lisdor
