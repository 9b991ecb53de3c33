// The follow-up screens on the memory terminal with the generated data: the consultation
// stored from the probable remedies, and a patient's consultations reached from the records
// list, shown, compared, recalled and deleted.
#include <gtest/gtest.h>

#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "analysis/screens/analysis_screen_fixture.h"
#include "followup/followup_store.h"
#include "followup/screens/follow_up_calls.h"
#include "platform/cp850.h"
#include "records/screens/record_calls.h"
#include "shell/commands.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

using test::UiHarness;

// Fixture for tests that drive the follow-up screens by a script. Type, Keys and Check queue their
// steps on the harness, and Run then opens a screen that consumes them in order, so the whole
// script, with its closing keys, must stand before Run. Afterwards the tests read the result back
// through TheFollowUp.
class FollowUpScreens : public test::AnalysisScreens {
 protected:
  // The data loaded, the case named, its answers those of remedy 17.
  void Load(UiHarness& ui, const char* name = "DUPONT") {
    LoadData(ui);
    KeyFromText(name, TheCase().patientName);
    TheCase().profile = test::DataFolderRemedyAnswers(17);
  }
  static PatientName Key(const char* text) {
    PatientName key;
    KeyFromText(text, key);
    return key;
  }
  // Uses EXPECT because ASSERT cannot return from a function with a value. A failed listing
  // therefore still returns, and callers must check the size before they index the lines.
  static std::vector<ConsultationLine> Lines(const char* name) {
    std::vector<ConsultationLine> lines;
    EXPECT_TRUE(TheFollowUp().ListConsultations(Key(name), lines).ok());
    return lines;
  }
};

TEST_F(FollowUpScreens, TheDialogStoresTheConsultationWithTheRemediesOfTheDay) {
  UiHarness ui;
  Load(ui);
  // The focus runs through name, birth date, remedy, posology and notes. Enter inside the notes
  // starts a new line, so F10 does the storing. After the refusal, Esc closes the message and
  // three Shift-Tab lead from the notes back to the birth date, where ten Backspace erase the ten
  // characters of 31/02/1970. The last Enter closes the confirmation.
  ui.Check([&] {
      EXPECT_TRUE(ui.ScreenHas("Consultation"));
      EXPECT_TRUE(ui.ScreenHas("DUPONT  (nouveau patient)"));
      EXPECT_EQ(ui.app().HelpCtx(), hcConsultation);
      EXPECT_NE(ui.Trimmed(24).find("F10 Enregistrer"), std::string::npos);
    })
      .Type("Hélène Dupont")
      .Keys({kbTab})
      .Type("31/02/1970")  // no such day: refused, the dialog stays
      .Keys({kbTab, kbDown, kbTab})
      .Type("30 CH, 3 granules")
      .Keys({kbTab})
      .Type("Frileuse.")
      .Keys({kbEnter})
      .Type("Revoir dans un mois.")
      .Keys({kbF10})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("La date de naissance s'écrit JJ/MM/AAAA")); })
      .Keys({kbEsc, kbShiftTab, kbShiftTab, kbShiftTab})
      .Keys({kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack})
      .Type("02/03/1970")
      .Keys({kbF10})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("La consultation est enregistrée.")); })
      .Keys({kbEnter});
  ui.Run([] { PrescribeConsultation(); });

  FollowedPatient p;
  ASSERT_TRUE(TheFollowUp().FindPatient(Key("DUPONT"), p).ok());
  EXPECT_EQ(Cp850ToUtf8(p.wholeName), "Hélène Dupont");
  // Typed day first as 02/03/1970 and stored year first, so a swap of day and month would show
  // here.
  EXPECT_EQ(p.birthDate, "1970-03-02");
  const auto lines = Lines("DUPONT");
  ASSERT_EQ(lines.size(), 1u);
  Consultation c;
  ASSERT_TRUE(TheFollowUp().GetConsultation(lines[0].id, c).ok());
  EXPECT_EQ(c.answers, TheCase().profile);
  // Exact to the second, which holds only while the clock is pinned during the test.
  EXPECT_EQ(c.takenAt, "2026-12-23T09:05:00");
  // The ten of the day as shown, the second of them given (Down from the first).
  const RemedyMatches matches = CompareProfile(TheCase().profile, TheRemedyData());
  // Must stop the test on failure, since the next lines index the first two remedies.
  ASSERT_EQ(c.remedies.size(), 10u);
  EXPECT_EQ(c.remedies[0].number, matches[0].remedy);
  EXPECT_EQ(c.givenNumber, matches[1].remedy);
  EXPECT_EQ(c.givenName, c.remedies[1].name);
  EXPECT_EQ(c.posology, "30 CH, 3 granules");
  EXPECT_EQ(c.notes, "Frileuse.\nRevoir dans un mois.");
}

// Runs the dialog and then the three follow-up windows on 24 rows, numbered 0 to 23. Row 23
// belongs to the status line, so 22 is the last row a frame may use.
TEST_F(FollowUpScreens, TheWindowsFitEightyByTwentyFour) {
  UiHarness ui;
  Load(ui);
  Consultation c;
  c.takenAt = "2026-11-02T10:15:00";
  FollowedPatient p;
  p.key = Key("DUPONT");
  // Without a stored consultation the patients list would have no row for the Enter keys below to
  // open.
  ASSERT_TRUE(TheFollowUp().AddConsultation(p, c).ok());
  // The dialog's frame, title to buttons, between the title line and the status line.
  const auto framed = [&ui](const char* top, int lastRow) {
    // Both stay -1 when nothing is found, so a missing title fails the first check and a missing
    // bottom border fails the last one.
    int first = -1, last = -1;
    for (int y = 0; y < 24; ++y) {
      if (ui.Row(y).find(top) != std::string::npos) first = y;
      // Later rows overwrite earlier ones, so with several windows on screen the lowest bottom
      // border counts.
      if (ui.Row(y).find("╚═") != std::string::npos) last = y;
    }
    EXPECT_GE(first, 0) << top;
    EXPECT_LE(last, lastRow) << top;
    EXPECT_GT(last, first) << top;
  };
  ui.terminal().PushResize(80, 24);
  ui.Check([&] {
      framed("═ Consultation ═", 22);
      EXPECT_TRUE(ui.ScreenHas("Notes :"));
      // rfind with position 0 can match only at the start of the row, which makes this a test of
      // the prefix.
      EXPECT_EQ(ui.Row(23).rfind(" Esc Abandon", 0), 0u);
    }).Keys({kbEsc});
  ui.Run([] { PrescribeConsultation(); });
  PatientName name;
  CaseProfile answers;
  // Alt-S, Enter and Enter open three windows above the records list, hence four Esc at the end:
  // one for each window and one for the list itself.
  ui.Keys({AltKey('s')})
      .Check([&] { framed("-=- Patients suivis -=-", 22); })
      .Keys({kbEnter})
      .Check([&] {
        framed("-=- Suivi de DUPONT -=-", 22);
        EXPECT_EQ(ui.Row(23).rfind(" Alt-X Quitter", 0), 0u);
      })
      .Keys({kbEnter})
      .Check([&] { framed("-=- Consultation du 02/11/26 10:15 -=-", 22); })
      .Keys({kbEsc, kbEsc, kbEsc, kbEsc});
  ui.Run([&] { ChooseDossier(name, answers); });
}

// Covers the dialog abandoned after typing, then the dialog for a patient whose whole name is
// already stored.
TEST_F(FollowUpScreens, EscLeavesWithoutStoringAndAKnownPatientIsNotAskedAgain) {
  UiHarness ui;
  Load(ui);
  ui.Type("Paul").Keys({kbEsc});
  ui.Run([] { PrescribeConsultation(); });
  // Even the database file must be absent: opening and leaving the dialog creates nothing on disk.
  EXPECT_FALSE(test::FileExists("Suivi.db"));

  Consultation first;
  first.takenAt = "2026-11-01T10:00:00";
  FollowedPatient p;
  p.key = Key("DUPONT");
  p.wholeName = "Paul Dupont";
  // Stores the whole name with the visit, and it is this that makes the dialog show it as text and
  // drop the field asking for it.
  ASSERT_TRUE(TheFollowUp().AddConsultation(p, first).ok());
  UiHarness again;
  // With no name to ask for, the typed letters go straight to the choice of remedy. Del then
  // clears that choice, F10 stores and Enter closes the message.
  again
      .Check([&] {
        EXPECT_TRUE(again.ScreenHas("DUPONT (Paul Dupont)"));
        EXPECT_FALSE(again.ScreenHas("Nom complet"));
      })
      .Type("ar")  // letters find a remedy of the materia medica: none starts so, a beep
      .Keys({kbDel, kbF10, kbEnter});
  again.Run([] { PrescribeConsultation(); });
  EXPECT_GE(again.Beeps(), 1);
  const auto lines = Lines("DUPONT");
  // One visit stored directly and one by the dialog. The list is newest first, so index 0 is the
  // dialog's.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].givenName, "");  // Del: no remedy given
}

TEST_F(FollowUpScreens, TheRemedyGivenStartsOnTheOneHighlightedAmongTheTen) {
  // Opened from the fourth of the ten (place 3), and from a place out of them (the first).
  const struct {
    const char* name;
    // Places count from 0: 3 is the fourth remedy and is kept, while 12 lies beyond the ten (0 to
    // 9) and falls back to 0.
    int place;
    size_t given;
  } cases[] = {{"DUPONT", 3, 3}, {"MARTIN", 12, 0}};
  for (const auto& c : cases) {
    UiHarness ui;
    Load(ui, c.name);
    // Stores at once without touching the remedy, so the stored one is the dialog's own starting
    // choice.
    ui.Keys({kbF10, kbEnter});
    ui.Run([&c] { PrescribeConsultation(c.place); });
    const RemedyMatches matches = CompareProfile(TheCase().profile, TheRemedyData());
    const auto lines = Lines(c.name);
    ASSERT_EQ(lines.size(), 1u) << c.name;
    Consultation stored;
    ASSERT_TRUE(TheFollowUp().GetConsultation(lines[0].id, stored).ok());
    EXPECT_EQ(stored.givenNumber, matches[c.given].remedy) << c.name;
  }
}

// Walks from the records list to the patient's visits, compares the two, reads the older one,
// deletes the newer one and recalls the one that is left.
TEST_F(FollowUpScreens, AltSOnTheRecordsListShowsComparesRecallsAndDeletes) {
  UiHarness ui;
  Load(ui);
  // Two visits of a patient without a record in Dossiers.Lsr.
  Consultation first, second;
  first.takenAt = "2026-11-02T10:15:00";
  // The two visits differ in three ways, one for each case of the comparison: symptom 1 goes from
  // 3 to 6 (higher), symptom 2 from 5 to no grade (gone) and symptom 3 from no grade to 2 (new).
  first.answers[1] = 3;
  first.answers[2] = 5;
  first.givenNumber = 17;
  first.givenName = "REMEDE 017";
  first.posology = "30 CH";
  first.notes = "Frileuse.\nRevoir.";
  second.takenAt = "2026-12-01T09:00:00";
  second.answers[1] = 6;
  second.answers[3] = 2;
  FollowedPatient p;
  p.key = Key("MARTIN");
  ASSERT_TRUE(TheFollowUp().AddConsultation(p, first).ok());
  ASSERT_TRUE(TheFollowUp().AddConsultation(p, second).ok());

  PatientName name = EmptyPatientName();
  CaseProfile answers;
  // Differs from cmOK, so the check after Run passes only if ChooseDossier returned that command.
  uint16_t result = 99;
  // The comparison starts from the highlighted newest visit and still reads from older to newer.
  // In the delete question Enter takes Non, so the visit survives the first Shift-Del and only the
  // typed o removes it. The final r then recalls the remaining visit and ends the list.
  ui.Keys({AltKey('s')})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("-=- Patients suivis -=-"));
        EXPECT_TRUE(ui.ScreenHas("(sans dossier)"));
      })
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("-=- Suivi de MARTIN -=-"));
        // Newest first: date, remedy, posology, first line of the notes.
        EXPECT_EQ(ui.Cols(1, 1, 16), "01/12/26 09:00  ");
        EXPECT_NE(ui.Row(2).find("02/11/26 10:15  REMEDE 017"), std::string::npos);
        EXPECT_NE(ui.Row(2).find("30 CH"), std::string::npos);
        EXPECT_NE(ui.Row(2).find("Frileuse."), std::string::npos);
      })
      .Type("c")
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("-=- Ce qui a changé -=-"));
        EXPECT_TRUE(ui.ScreenHas("Du 02/11/26 10:15 au 01/12/26 09:00 :"));
        const std::string page = ui.Rows(1, 22);
        const size_t higher = page.find("Notés plus haut :");
        const size_t gone = page.find("Disparus :");
        ASSERT_NE(higher, std::string::npos) << page;
        EXPECT_NE(page.find("3 -> 6", higher), std::string::npos) << page;
        EXPECT_NE(page.find("- -> 2"), std::string::npos) << page;  // new: not graded before
        EXPECT_NE(page.find("5 -> -", gone), std::string::npos) << page;
      })
      .Keys({kbEsc, kbDown, kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("-=- Consultation du 02/11/26 10:15 -=-"));
        EXPECT_TRUE(ui.ScreenHas("Remède donné : REMEDE 017, 30 CH"));
        EXPECT_TRUE(ui.ScreenHas("  Revoir."));
      })
      .Keys({kbEsc, kbUp, kbShiftDel})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("Supprimer la consultation du 01/12/26 09:00 ?")); })
      .Keys({kbEnter})  // Non
      .Keys({kbShiftDel})
      .Type("o")
      .Check([&] {
        EXPECT_FALSE(ui.ScreenHas("01/12/26 09:00"));
        EXPECT_TRUE(ui.ScreenHas("02/11/26 10:15"));
      })
      .Type("r");
  ui.Run([&] { result = ChooseDossier(name, answers); });
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(name, Key("MARTIN"));
  // The older visit's answers, since the newer one was deleted before the recall.
  EXPECT_EQ(answers, first.answers);
  EXPECT_EQ(Lines("MARTIN").size(), 1u);
}

}  // namespace
}  // namespace lisdor
