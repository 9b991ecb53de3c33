#include <gtest/gtest.h>

#include "shell/commands.h"
#include "shell/expert_status_line.h"
#include "support/temp_folder.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

TEST(ExpertStatusLine, RowForEachHelpContext) {
  test::TempFolder dir;
  test::UiHarness ui;
  struct Case {
    uint16_t context;
    const char* row;
  };
  const Case cases[] = {
      {0, ""},
      {hcStartup, " Alt-X Quitter"},
      {hcLoading, " Chargement des fichiers et initialisation : Patience !"},
      {hcWelcome, " Alt-X Quitter │ F1 Début │"},
      {hcPrintBusy, ""},
      {hcPatientName, " Alt-X Quitter │ Esc Retour │ F2 MMH │ F3 Dossier │ Nom du patient"},
      {hcCaseStep3,
       " Alt-X Quitter │ F1 Début │ Esc Retour │ A..Z Index │ ↑↓ Choisir │ ? Résultat"},
      {hcCaseStep5, " Alt-X Quitter │ F1 Début │ Esc Retour"},
      {hcRemedies, " Alt-X Quitter │ F1 Début │ Esc Retour │ ◄┘ Remèdes"},
      {hcPrintPrompt,
       " Alt-X Quitter │ F1 Début │ Esc Retour │ Ctrl-ImpEc Imprimer │ D Différentiel"},
      {hcDifferential,
       " Alt-X Quitter │ F1 Début │ Esc Retour │ ↑↓ Choisir │ ◄┘ Aller au symptôme"},
      {hcComputing, " Calcul en cours : comparaisons patient/remèdes"},
      {hcRecordChoice, " Alt-X Quitter │ F1 Début │ Esc Retour │ A..Z, ↑↓ Choisir │ ◄┘ Envoi"},
      // 4003 has the keys of 4001..4012 and its own hint.
      {hcFileUpdate,
       " Alt-X Quitter │ F1 Début │ Esc Retour │ Mise à jour du fichier \"Dossiers.LSR\"."},
      {hcMateriaMedica, " Alt-X Quitter │ F1 Début │ Esc Retour │  A..Z, ↑↓ Choisir │ ◄┘ Envoi"},
      {hcNameTyped, " Esc NON  │ Nom du patient │ ◄┘ Envoi"},
      {hcConfirm, " Esc NON  │  ◄┘ OUI"},
  };
  for (const Case& c : cases) {
    ui.app().SetHelpCtx(c.context);
    ui.app().Idle();
    ui.app().Present();
    EXPECT_EQ(ui.Trimmed(24), c.row) << "help context " << c.context;
  }
}

TEST(ExpertStatusLine, HiddenItemsBindTheirKeysOnlyInTheirContexts) {
  TExpertStatusLine line(TRect(0, 0, 80, 1));
  struct Case {
    uint16_t context;
    uint16_t key;
    uint16_t command;  // 0: the key stays a key
  };
  const Case cases[] = {
      {hcFileUpdate, kbShiftDel, cmDeleteRecord},
      {hcRecords, kbPgDn, cmPageDown},
      {hcCaseStep1, kbUp, cmLineUp},
      {hcCaseStep1, kbShiftDel, 0},
      {hcWelcome, kbEsc, 0},
      {hcWelcome, kbF1, cmBegin},
      {hcNameEmpty, kbEnter, cmOK},
      {hcNameEmpty, kbAltX, 0},
      {hcPrintPrompt, kbCtrlPrtSc, cmPrint},
      {hcPrintPrompt, CharKey('d'), cmDifferential},
      {hcRemedies, CharKey('D'), 0},
      {hcDifferential, kbPgUp, cmPageUp},
      {hcLoading, kbAltX, 0},
  };
  for (const Case& c : cases) {
    line.Update(c.context);
    TEvent e = TEvent::Key(c.key);
    line.HandleEvent(e);
    if (c.command == 0) {
      EXPECT_EQ(e.what, evKeyDown) << c.context;
    } else {
      EXPECT_EQ(e.what, evCommand) << c.context;
      EXPECT_EQ(e.command, c.command) << c.context;
    }
  }
}

}  // namespace
}  // namespace lisdor
