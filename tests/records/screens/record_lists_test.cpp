/*
 * Each test writes a records or remedies file, opens it as the program's own and drives the list
 * screen with a script. Keys and checks are queued on the harness before Run opens the list, and
 * are played in order while the list waits for input. A check therefore sees the screen and the
 * shared file state as the keys before it left them. What the list returned, and what is on disk,
 * is examined after Run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/clock.h"
#include "platform/cp850.h"
#include "records/dossier_file.h"
#include "records/mmh_file.h"
#include "records/screens/record_calls.h"
#include "records_screen_fixture.h"
#include "shell/commands.h"
#include "support/temp_folder.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

using test::Highlighted;
using test::ListRow;

// Three digits with leading zeros keep the order by name the same as the order by number.
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "N%03d", n);
    names.push_back(name);
  }
  return names;
}

// The records list's bottom frame, with the key of the follow-up that the status line has no
// room for.
std::string BottomFrame() {
  // The frame is 38 characters wide: two corners, 22 bars, 13 characters of text and one more bar.
  // That is the 36 columns of a list row and one column on each side.
  return "\xC8" + std::string(22, '\xCD') + " Alt-S Suivi \xCD\xBC";
}

// The name is padded to 20 and the date part adds 16, which makes the 36 columns that ListRow
// returns. The name must not be longer than 20 characters, or the unsigned subtraction wraps
// round. The date is the one the fixture stores for every record.
std::string Row(const std::string& name) {
  std::string row = name + std::string(20 - name.size(), '.') + "  5/03/91  9:07 ";
  return row;
}

// The opened files are global to the program, so TearDown releases both, whichever the test used.
// It runs before folder_ is destroyed, while the test's folder still exists.
class RecordListScreen : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetCase(); }
  void TearDown() override {
    FreeDossierFile();
    FreeMmhFile();
  }
  test::TempFolder folder_;
  PatientName name_ = EmptyPatientName();
  CaseProfile answers_;
};

TEST_F(RecordListScreen, EmptyListAcceptsOnlyLeaving) {
  test::OpenDossiers({});
  test::UiHarness ui;
  ui.Check([&] {
      EXPECT_EQ(ListRow(ui, 1), "       --- Aucun dossier. ---       ");
      EXPECT_TRUE(ui.ScreenHas("-=- Dossiers mémorisés -=-"));
      EXPECT_EQ(ui.app().HelpCtx(), hcRecordsEmpty);
    }).Keys({kbEnter, kbDown, kbEsc});
  // Starting from 99 shows that the 0 was really returned by the list and not left over. The same
  // is done in the other tests that expect 0.
  uint16_t result = 99;
  ui.Run([&] { result = ChooseDossier(name_, answers_); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(name_, EmptyPatientName());
}

TEST_F(RecordListScreen, UnavailableRecordsShowTheNotice) {
  // A version text of no known origin.
  test::WriteFile("Dossiers.Lsr", std::string(18, '3') + std::string(2, '\0'));
  OpenDossierFile(TheDossiers(), {});
  ASSERT_FALSE(TheDossiers().recordsAvailable);
  test::UiHarness ui;
  ui.Check([&] {
      EXPECT_EQ(ListRow(ui, 1), "    -- Fonction non disponible. --  ");
      EXPECT_EQ(ListRow(ui, 2), "Pour l'activer, consulter la notice.");
    }).Keys({kbEsc});
  uint16_t result = 99;
  ui.Run([&] { result = ChooseDossier(name_, answers_); });
  EXPECT_EQ(result, 0);
}

TEST_F(RecordListScreen, UnavailableRecordsCannotBeChosenEvenWhenLoaded) {
  // The records were read, but the start-up rewrite was refused by a read-only backup.
  test::OpenDossiers({"ARNAUD", "DUPONT"});
  // The file is released and opened again because the backup has to be read-only at the moment of
  // opening.
  FreeDossierFile();
  test::WriteFile("Dossiers.Bak", "old");
  chmod("Dossiers.Bak", 0444);
  OpenDossierFile(TheDossiers(), {});
  ASSERT_FALSE(TheDossiers().recordsAvailable);
  // A count of 2 shows that the records did load, so it is the cleared recordsAvailable flag, not
  // an empty file, that keeps them from being chosen.
  ASSERT_EQ(TheDossiers().Count(), 2);
  test::UiHarness ui;
  ui.Check([&] {
      EXPECT_EQ(ListRow(ui, 1), "    -- Fonction non disponible. --  ");
      EXPECT_EQ(ui.app().HelpCtx(), hcRecordsEmpty);
    }).Keys({kbDown, kbEnter, kbEsc});
  uint16_t result = 99;
  ui.Run([&] { result = ChooseDossier(name_, answers_); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(name_, EmptyPatientName());
}

// With 30 records and 22 rows, the last full page starts at record 9, since 9 + 21 = 30. Page Down
// stops there with record 19 current, which is row 10 of the list (19 - 9). Ten records fit on one
// page, so Page Down from the third record goes back to the first.
TEST_F(RecordListScreen, PageDownWithThirtyAndWithTenRecords) {
  test::OpenDossiers(Numbered(30));
  test::UiHarness ui;
  ui.Check([&] {
      EXPECT_EQ(ListRow(ui, 0), Row("N001"));
      EXPECT_TRUE(Highlighted(ui, 0));
      // 22 rows, then the bottom frame whole (not the 23rd record over it).
      EXPECT_EQ(ListRow(ui, 21), Row("N022"));
      EXPECT_EQ(ui.RowCp850(23).substr(21, 38), BottomFrame());
    })
      .Keys({kbPgDn})
      .Check([&] {
        EXPECT_EQ(TheDossiers().listTop, 9);
        EXPECT_EQ(TheDossiers().listCurrent, 19);
        EXPECT_EQ(ListRow(ui, 0), Row("N009"));
        EXPECT_EQ(ListRow(ui, 21), Row("N030"));
        EXPECT_TRUE(Highlighted(ui, 10));
        EXPECT_FALSE(Highlighted(ui, 0));
      })
      .Keys({kbEnter});
  uint16_t result = 0;
  ui.Run([&] { result = ChooseDossier(name_, answers_); });
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(test::NameText(name_), "N019................");
  // The fixture gives record n the first answer n % 10, so 9 shows that the answers came from
  // record 19 along with its name. The fixture sets no second answer.
  EXPECT_EQ(answers_[1], 9);
  EXPECT_EQ(answers_[2], kNotAnswered);

  test::OpenDossiers(Numbered(10));
  test::UiHarness ten;
  ten.Keys({kbDown, kbDown, kbPgDn}).Check([&] {
    EXPECT_EQ(TheDossiers().listTop, 1);
    EXPECT_EQ(TheDossiers().listCurrent, 1);
    EXPECT_TRUE(Highlighted(ten, 0));
  });
  ten.Keys({kbEsc});
  ten.Run([&] { result = ChooseDossier(name_, answers_); });
  EXPECT_EQ(result, 0);
}

TEST_F(RecordListScreen, AScreenOfTwentyFourRowsShowsTwentyOneAndKeepsTheHighlightShown) {
  test::OpenDossiers(Numbered(30));
  test::UiHarness ui;
  // Twenty-one steps down from N001 lead to N022, the last row shown before the screen shrinks.
  for (int i = 0; i < 21; ++i) ui.Keys({kbDown});
  ui.Check([&] {
      EXPECT_TRUE(Highlighted(ui, 21));  // N022 on the last of 22 rows
    });
  ui.terminal().PushResize(80, 24);
  ui.Check([&] {
      // 21 rows from row 1, the bottom frame on row 22, the status line on row 23.
      EXPECT_EQ(TheDossiers().listTop, 2);
      EXPECT_EQ(ListRow(ui, 20), Row("N022"));
      // Highlighted compares with screen row 23, which is now the status line, so two neighbouring
      // list rows are compared directly instead.
      EXPECT_NE(ui.Attr(22, 21), ui.Attr(22, 20));  // its row highlighted, the one above not
      EXPECT_EQ(ui.RowCp850(22).substr(21, 38), BottomFrame());
      EXPECT_EQ(ui.Row(23).rfind(" Alt-X Quitter", 0), 0u);
    })
      .Keys({kbPgDn})
      .Check([&] {
        EXPECT_EQ(TheDossiers().listTop, 10);  // 30 - 20
        EXPECT_EQ(TheDossiers().listCurrent, 20);
      })
      .Keys({kbEsc});
  ui.Run([&] { ChooseDossier(name_, answers_); });
}

TEST_F(RecordListScreen, LettersJumpAndOtherKeysRing) {
  test::OpenDossiers({"ARNAUD", "DUPONT"});
  test::UiHarness ui;
  ui.Type("d").Check([&] { EXPECT_EQ(TheDossiers().listCurrent, 2); });
  // Past the last name: the last record, at the top of the list.
  ui.Keys({kbUp}).Type("m").Check([&] {
    EXPECT_EQ(TheDossiers().listCurrent, 2);
    EXPECT_EQ(ListRow(ui, 0), Row("DUPONT"));
    EXPECT_TRUE(Highlighted(ui, 0));
  });
  ui.Type("*").Keys({kbF1});
  uint16_t result = 0;
  ui.Run([&] { result = ChooseDossier(name_, answers_); });
  EXPECT_EQ(result, cmBegin);
  EXPECT_EQ(ui.Beeps(), 1);
}

// Opens the file a second time into a DossierFile of its own, so the count comes from disk and not
// from the records the program holds in memory. That copy is released before returning.
int RecordsOnDisk() {
  DossierFile again;
  EXPECT_EQ(OpenDossierFile(again, {}), 0);
  const int count = again.Count();
  FreeDossierFile(again);
  return count;
}

// The question is refused in three ways: Enter on the default button, Esc, and the letter n. The
// count is checked after each, so a deletion by any one of them would show at that point.
TEST_F(RecordListScreen, ShiftDelAsksFirstAndNonOrEscKeepTheRecord) {
  test::OpenDossiers({"ARNAUD", "DUPONT"});
  test::UiHarness ui;
  ui.Keys({kbDown, kbShiftDel})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("Supprimer le dossier DUPONT du 5/03/91 9:07 ?"));
        EXPECT_TRUE(ui.ScreenHas("Confirmer"));
        EXPECT_EQ(ui.Trimmed(24), " Esc NON  │  ◄┘ NON");
        EXPECT_EQ(TheDossiers().Count(), 2);  // nothing changed while asking
      })
      .Keys({kbEnter})  // the default answer is "Non"
      .Check([&] {
        EXPECT_FALSE(ui.ScreenHas("Supprimer le dossier"));
        EXPECT_EQ(ListRow(ui, 1), Row("DUPONT"));
        EXPECT_TRUE(Highlighted(ui, 1));
        EXPECT_EQ(TheDossiers().Count(), 2);
        // The flag would still be set if the refused deletion had left a change waiting to be
        // written.
        EXPECT_FALSE(TheDossiers().recordsModified);
      })
      .Keys({kbShiftDel, kbEsc})
      .Check([&] { EXPECT_EQ(TheDossiers().Count(), 2); })
      .Keys({kbShiftDel})
      .Type("n")
      .Check([&] { EXPECT_EQ(TheDossiers().Count(), 2); })
      .Keys({kbEsc});
  uint16_t result = 99;
  ui.Run([&] { result = ChooseDossier(name_, answers_); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ui.Beeps(), 0);
  EXPECT_EQ(RecordsOnDisk(), 2);
}

// The record count on disk is read inside the script, while the list is still open, so the write
// cannot have come from closing it. Enter on the emptied list chooses nothing, and Esc then leaves
// with 0.
TEST_F(RecordListScreen, DeletingTheOnlyRecordOnOuiWritesTheFileAtOnce) {
  test::OpenDossiers({"DUPONT"});
  test::UiHarness ui;
  ui.Keys({kbShiftDel})
      .Type("o")
      .Check([&] {
        EXPECT_EQ(ListRow(ui, 0), std::string(36, ' '));
        EXPECT_EQ(ListRow(ui, 1), "       --- Aucun dossier. ---       ");
        EXPECT_EQ(ui.app().HelpCtx(), hcRecordsEmpty);
        // On disk before the list is closed.
        EXPECT_FALSE(TheDossiers().recordsModified);
        EXPECT_EQ(RecordsOnDisk(), 0);
      })
      .Keys({kbEnter, kbEsc});
  uint16_t result = 99;
  ui.Run([&] { result = ChooseDossier(name_, answers_); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(RecordsOnDisk(), 0);
}

// MARTIN, the third record, is deleted, which leaves the highlight without a record under it. It
// moves up to DUPONT, and Enter without any other key must choose that one.
TEST_F(RecordListScreen, DeletingTheLastRecordHighlightsTheNewLast) {
  test::OpenDossiers({"ARNAUD", "DUPONT", "MARTIN"});
  test::UiHarness ui;
  ui.Keys({kbDown, kbDown, kbShiftDel}).Type("o").Check([&] {
    EXPECT_EQ(ListRow(ui, 1), Row("DUPONT"));
    EXPECT_EQ(ListRow(ui, 2), std::string(36, ' '));
    EXPECT_TRUE(Highlighted(ui, 1));
  });
  ui.Keys({kbEnter});
  uint16_t result = 0;
  ui.Run([&] { result = ChooseDossier(name_, answers_); });
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(test::NameText(name_), "DUPONT..............");
  EXPECT_EQ(RecordsOnDisk(), 2);
}

TEST_F(RecordListScreen, LeadingFullStopIsReturnedAsDash) {
  test::OpenDossiers({".ANONYME", "DUPONT"});
  test::UiHarness ui;
  ui.Keys({kbEnter});
  ui.Run([&] { ChooseDossier(name_, answers_); });
  // Only the first character changes; the full stops that pad the name stay.
  EXPECT_EQ(test::NameText(name_), "-ANONYME............");
}

TEST_F(RecordListScreen, RemediesListIgnoresShiftDelAndWritesNothing) {
  test::OpenMmh({"ACONIT", "BELLADONNA"});
  // The bytes are kept from before the list opens, so even a rewrite that changed a single byte
  // would show.
  const std::string before = test::ReadFile("MMH.Lsr");
  test::UiHarness ui;
  ui.Check([&] {
      EXPECT_TRUE(ui.ScreenHas("-=- Les remèdes connus -=-"));
      EXPECT_EQ(ui.app().HelpCtx(), hcMateriaMedica);
    })
      .Keys({kbDown, kbShiftDel})
      .Check([&] {
        EXPECT_EQ(TheMmh().Count(), 2);
        EXPECT_EQ(ListRow(ui, 1), Row("BELLADONNA"));
        EXPECT_TRUE(Highlighted(ui, 1));
      })
      .Keys({kbEnter});
  uint16_t result = 0;
  ui.Run([&] { result = ChooseMmhRecord(name_, answers_); });
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(test::NameText(name_), "BELLADONNA..........");
  EXPECT_TRUE(test::ReadFile("MMH.Lsr") == before);
  EXPECT_FALSE(test::FileExists("MMH.Bak"));
  EXPECT_FALSE(test::FileExists("MMH.New"));
}

TEST_F(RecordListScreen, EmptyRemediesListShowsTheRecordsText) {
  // The test's folder has no MMH.Lsr. Opening it gives an empty list, and the last check shows
  // that neither opening nor showing the list created the file.
  OpenMmhFile(TheMmh(), {});
  test::UiHarness ui;
  ui.Check([&] {
      EXPECT_EQ(ListRow(ui, 1), "       --- Aucun dossier. ---       ");
    }).Keys({kbEsc});
  uint16_t result = 99;
  ui.Run([&] { result = ChooseMmhRecord(name_, answers_); });
  EXPECT_EQ(result, 0);
  EXPECT_FALSE(test::FileExists("MMH.Lsr"));
}

// Letters typed in a row narrow the jump, shown on the bottom frame; a pause of a second or
// Backspace starts again; a letter that leads nowhere with the others starts alone.
TEST_F(RecordListScreen, LettersTypedInARowNarrowTheJump) {
  test::OpenMmh({"PHOSPHORUS", "PLATINA", "PULSATILLA", "SEPIA"});
  // The clock is held at 0, so the letters count as typed in a row however slowly the test runs.
  SetTestSteadyMilliseconds(0);
  test::UiHarness ui;
  const auto at = [&](int record, const std::string& shown) {
    // The check runs later, inside Run, when the parameters of this call are gone, so record and
    // shown are captured by copy.
    return [&, record, shown] {
      EXPECT_EQ(TheMmh().listCurrent, record) << shown;
      EXPECT_EQ(ui.Cols(23, 23, 6), shown) << shown;
    };
  };
  ui.Type("p").Check(at(1, " p ═══")).Type("u").Check(at(3, " pu ══"));
  ui.Type("ls").Check(at(3, " puls "));
  // A full second after the last letter, "s" starts a new search and finds SEPIA. Added to "puls"
  // it would have matched nothing.
  ui.Check([] { SetTestSteadyMilliseconds(1000); }).Type("s").Check(at(4, " s ═══"));
  // Backspace clears the letters but leaves the highlight on record 4; "pl" then finds PLATINA
  // from there.
  ui.Keys({kbBack}).Check(at(4, "══════")).Type("pl").Check(at(2, " pl ══"));
  // A letter no name begins with goes past the last name, as a letter always has.
  ui.Type("x").Check(at(4, " x ═══")).Keys({kbUp}).Check(at(3, "══════")).Keys({kbEsc});
  ui.Run([&] { ChooseMmhRecord(name_, answers_); });
  // The held time belongs to no object of this test, so it must be cleared here or later tests
  // would run with it.
  SetTestSteadyMilliseconds(std::nullopt);
  EXPECT_EQ(ui.Beeps(), 0);
}

}  // namespace
}  // namespace lisdor
