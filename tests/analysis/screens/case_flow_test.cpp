#include "analysis/screens/case_flow.h"

#include <gtest/gtest.h>

#include "analysis/screens/profile_screen.h"
#include "analysis_screen_fixture.h"
#include "platform/cp850.h"
#include "platform/dos_result.h"
#include "platform/fault_injection.h"
#include "records/dossier_file.h"
#include "records/dossier_image.h"
#include "shell/commands.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

using test::AnalysisScreens;
using test::UiHarness;

// The name line of the profile screen: 50 columns from column 15 of screen row 21.
std::string NameLine(const UiHarness& ui) {
  return ui.Cols(21, 15, 50);
}

TEST(ProfileName, TrailingBlanksAndDotsBecomeDots) {
  PatientName name;
  const std::string text = "LE BRUN .  . .      ";
  std::copy(text.begin(), text.end(), name.begin());
  EXPECT_EQ(NormalizeProfileName(name), 7);
  EXPECT_EQ(std::string(name.begin(), name.end()), "LE BRUN.............");
  PatientName empty;
  empty.fill(' ');
  EXPECT_EQ(NormalizeProfileName(empty), 0);
  EXPECT_EQ(empty, EmptyPatientName());
}

TEST_F(AnalysisScreens, TheNameLineTakesNameCharactersOnly) {
  UiHarness ui;
  LoadData(ui);
  ui.Check([&] {
      EXPECT_EQ(NameLine(ui), "Profil de : ....................    (Nom inchangé)");
      EXPECT_EQ(ui.app().HelpCtx(), hcPatientName);
      // The typing position stands out from the rest of the line.
      EXPECT_NE(ui.Attr(15 + 12, 21), ui.Attr(15 + 11, 21));
      EXPECT_EQ(ui.Attr(15 + 13, 21), ui.Attr(15 + 11, 21));
    })
      .Keys({kbEnter})  // no name yet
      .Type(" ")        // not as the first character
      .Check([&] { EXPECT_EQ(ui.Beeps(), 2); })
      .Type("du-pont_2 $#")
      .Check([&] {
        EXPECT_EQ(NameLine(ui), "Profil de : DU-PONT_2 $#........     (Nouveau Nom)");
        EXPECT_EQ(ui.app().HelpCtx(), hcPatientNameTyped);
        EXPECT_EQ(ui.Beeps(), 2);
      })
      .Type("é!")
      .Check([&] { EXPECT_EQ(ui.Beeps(), 4); })
      .Keys({kbBack, kbLeft})
      .Check([&] { EXPECT_EQ(NameLine(ui), "Profil de : DU-PONT_2 ..........     (Nouveau Nom)"); })
      .Type("ABCDEFGHIJKL")  // the 21st character is ignored without a beep
      .Check([&] {
        EXPECT_EQ(NameLine(ui), "Profil de : DU-PONT_2 ABCDEFGHIJ     (Nouveau Nom)");
        // A full name keeps the typing position on its last character.
        EXPECT_NE(ui.Attr(15 + 31, 21), ui.Attr(15 + 30, 21));
        EXPECT_EQ(ui.Beeps(), 4);
      })
      .Keys({kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack,
             kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack, kbBack})
      .Check([&] {
        EXPECT_EQ(NameLine(ui), "Profil de : ....................    (Nom inchangé)");
        EXPECT_EQ(ui.app().HelpCtx(), hcPatientName);
        EXPECT_EQ(ui.Beeps(), 4);  // backspace on an empty name does nothing
      })
      .Keys({kbEsc});
  int result = -1;
  ui.Run([&] { result = RunCase(); });
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(ui.app().HelpCtx(), hcWelcome);
}

TEST_F(AnalysisScreens, TheWholeRoadOfACase) {
  UiHarness ui;
  LoadData(ui);
  ui.Keys({kbF1})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("P Questionnaire de test")) << ui.Rows(0, 24);
        EXPECT_EQ(NameLine(ui), "Profil de : ....................    (Nom inchangé)");
      })
      .Type("DUPONT")
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("P Chapitres")) << ui.Rows(0, 24);
        EXPECT_EQ(ui.Row(0).rfind("S.E.Lisdor.   Profil de : DUPONT", 0), 0u);
      })
      .Keys({kbEnter, kbEnter})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("P Page 7")) << ui.Rows(0, 24); })
      .Type("953?")
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("-=- Résumé du cas -=-")) << ui.Rows(0, 24);
        EXPECT_TRUE(ui.ScreenHas("ayant les 3 symptômes"));
        EXPECT_EQ(ui.app().HelpCtx(), hcRemedies);
      })
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("-=- Remèdes probables -=-"));
        // Three symptoms are too few to resemble any remedy.
        EXPECT_TRUE(ui.ScreenHas("je n'ai trouvé aucun remède dont la ressemblance soit"));
      })
      .Keys({kbEsc})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("-=- Résumé du cas -=-")); })
      .Keys({kbEsc})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("P Page 7")) << ui.Rows(0, 24); })
      .Keys({kbEsc, kbEsc})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("P Chapitres")) << ui.Rows(0, 24); })
      .Keys({kbEsc})
      .Check([&] {
        // The answers changed: the case is offered for storing under its name.
        EXPECT_TRUE(ui.ScreenHas("Ranger ce dossier")) << ui.Rows(0, 24);
      })
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("P Questionnaire de test")) << ui.Rows(0, 24);
        EXPECT_EQ(NameLine(ui), "Profil de : DUPONT..............    (Nom inchangé)");
        EXPECT_EQ(TheDossiers().Count(), 1);
      })
      // F1 from inside the questionnaire goes back to the start of the case.
      .Keys({kbEnter})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("P Chapitres")); })
      .Keys({kbF1})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("P Questionnaire de test")) << ui.Rows(0, 24);
        EXPECT_FALSE(ui.ScreenHas("Ranger ce dossier"));
      })
      // A stored record goes straight to its summary.
      .Keys({kbF3})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("DUPONT")) << ui.Rows(0, 24); })
      .Keys({kbEnter})
      .Check([&] { EXPECT_EQ(NameLine(ui), "Profil de : DUPONT..............  (Rappel dossier)"); })
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("-=- Résumé du cas -=-")) << ui.Rows(0, 24);
        EXPECT_TRUE(ui.ScreenHas("ayant les 3 symptômes"));
      })
      .Keys({kbF1})
      // A remedy of the materia medica goes straight to its results.
      .Keys({kbF2})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("-=- Les remèdes connus -=-")) << ui.Rows(0, 24); })
      .Keys({kbEnter})
      .Check([&] { EXPECT_EQ(NameLine(ui), "Profil de : REMEDE 001.......... (Appel de la MMH)"); })
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("-=- Résumé du cas -=-")) << ui.Rows(0, 24);
        EXPECT_EQ(ui.app().HelpCtx(), hcRemedies);
      })
      .Keys({kbEnter})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas(" 1/ REMEDE 001")) << ui.Rows(0, 24); })
      .Keys({kbAltX});
  EXPECT_EQ(ui.RunApp(), cmQuit);
}

TEST_F(AnalysisScreens, AltXInAListEndsTheCaseFlowAndEscComesBack) {
  struct Case {
    uint16_t listKey;
    const char* title;
  } cases[] = {{kbF3, "-=- Dossiers mémorisés -=-"}, {kbF2, "-=- Les remèdes connus -=-"}};
  for (const Case& c : cases) {
    UiHarness ui;
    LoadData(ui);
    ui.Keys({c.listKey})
        .Check([&] { EXPECT_TRUE(ui.ScreenHas(c.title)) << ui.Rows(0, 24); })
        .Keys({kbEsc})
        .Check([&] {
          EXPECT_EQ(NameLine(ui), "Profil de : ....................    (Nom inchangé)");
          EXPECT_FALSE(ui.ScreenHas(c.title));
        })
        .Keys({c.listKey})
        .Check([&] { EXPECT_TRUE(ui.ScreenHas(c.title)); })
        .Keys({kbAltX, kbEsc});  // the Esc is never read: the flow has ended
    int result = -1;
    ui.Run([&] { result = RunCase(); });
    EXPECT_EQ(result, cmQuit) << c.title;
    EXPECT_EQ(ui.app().HelpCtx(), hcWelcome);
    ReleaseData();
  }
}

// Alt-X with records not yet written: a failed write is told and the profile screen stays,
// so that the write can be retried; the next Alt-X writes them and ends the flow.
TEST_F(AnalysisScreens, AltXWithRecordsNotWrittenStaysUntilTheyAre) {
  UiHarness ui;
  LoadData(ui);
  TheDossiers().image->SetName(kWorkingSlot, EmptyPatientName());
  TheDossiers().recordsModified = true;
  InjectFault(FileOp::Write, kDosDiskFull);
  ui.Keys({kbAltX})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("Le disque est trop plein.")) << ui.Rows(0, 24); })
      .Keys({kbEsc})
      .Check([&] {
        EXPECT_EQ(NameLine(ui), "Profil de : ....................    (Nom inchangé)");
        EXPECT_TRUE(TheDossiers().recordsModified);
      })
      .Keys({kbAltX, kbEsc});  // the Esc is never read: the flow has ended
  int result = -1;
  ui.Run([&] { result = RunCase(); });
  ClearFaults();
  EXPECT_EQ(result, cmQuit);
  EXPECT_FALSE(TheDossiers().recordsModified);
  EXPECT_EQ(test::ReadFile("Dossiers.Lsr").substr(20, 20), std::string(20, '.'));
}

// The same on the welcome screen, where Alt-X ends the application itself.
TEST_F(AnalysisScreens, AltXOnTheWelcomeScreenWaitsForTheRecordsToBeWritten) {
  UiHarness ui;
  LoadData(ui);
  TheDossiers().recordsModified = true;
  InjectFault(FileOp::Write, kDosDiskFull);
  ui.Keys({kbAltX})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("Le disque est trop plein.")); })
      .Keys({kbEsc})
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("F1 Début")); })
      .Keys({kbAltX});
  EXPECT_EQ(ui.RunApp(), cmQuit);
  ClearFaults();
  EXPECT_FALSE(TheDossiers().recordsModified);
}

TEST_F(AnalysisScreens, ANewNameClearsTheAnswersOfTheResumedCase) {
  // The working case of the records file, as the idle save leaves it.
  CaseProfile answers;
  answers[1] = 4;
  answers[2] = 0;
  WriteWorkingCase("MARTIN", 1, answers);
  UiHarness ui;
  LoadData(ui);
  ui.Check([&] {
      EXPECT_TRUE(ui.ScreenHas("P Page 7")) << ui.Rows(0, 24);
      EXPECT_EQ(TheCase().text[1], '4');
    })
      .Keys({kbEsc, kbEsc, kbEsc})  // the symptom page, the sub-chapters, the main chapters
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("Ranger ce dossier")) << ui.Rows(0, 24); })
      .Keys({kbEsc})
      .Check([&] { EXPECT_EQ(NameLine(ui), "Profil de : MARTIN..............    (Nom inchangé)"); })
      .Keys({kbBack})
      .Check([&] { EXPECT_EQ(NameLine(ui), "Profil de : MARTI...............     (Nouveau Nom)"); })
      .Type("N")
      .Check([&] { EXPECT_EQ(NameLine(ui), "Profil de : MARTIN..............    (Nom inchangé)"); })
      .Type("E")
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("P Chapitres"));
        EXPECT_EQ(TheCase().profile[1], kNotAnswered);
        EXPECT_EQ(TheCase().profile[2], kNotAnswered);
        EXPECT_EQ(TheCase().text[1], '-');
        EXPECT_EQ(ui.Row(0).rfind("S.E.Lisdor.   Profil de : MARTINE", 0), 0u);
      })
      .Keys({kbAltX});
  int result = -1;
  ui.Run([&] { result = RunCase(); });
  EXPECT_EQ(result, cmQuit);
}

TEST_F(AnalysisScreens, AResumedCaseOpensAtItsSymptomHighlighted) {
  constexpr uint8_t kHighlight = 0x20;  // the answer column's selected row, in colour
  const struct {
    int32_t position;
    int row;  // the symptom's screen row on page 7
  } cases[] = {{1, 4}, {3, 6}};
  for (const auto& c : cases) {
    CaseProfile answers;
    answers[1] = 4;
    WriteWorkingCase("MARTIN", c.position, answers);
    UiHarness ui;
    LoadData(ui);
    ui.Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3) << c.position;
        EXPECT_EQ(TheCase().nav.currentSymptom, c.position);
        EXPECT_EQ(TheCase().nav.pendingSymptom, 0);
        EXPECT_NE(ui.Row(2).find("P Page 7"), std::string::npos) << ui.Rows(0, 24);
        for (int row = 4; row <= 6; ++row) {
          EXPECT_EQ(ui.Attr(74, row) == kHighlight, row == c.row) << c.position << " " << row;
        }
      })
        .Keys({kbAltX});
    ui.Run([] { RunCase(); });
    ReleaseData();
  }
}

}  // namespace
}  // namespace lisdor
