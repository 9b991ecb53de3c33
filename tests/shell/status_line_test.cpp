/*
 * Checks the status line both as drawn on the last screen row of the application and as a
 * translator of keys into commands. The help context drives both: it selects the items and the
 * hint that are shown, and the keys that are bound. Exact rows are compared for chosen contexts; a
 * sweep over a range of contexts then looks for each item and hint text in the drawn row, split by
 * Parts so that separators and blanks do not matter. The key test builds a status line without an
 * application and feeds it events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp850.h"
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
      {hcCaseStep5, " Alt-X Quitter │ F1 Début │ Esc Retour │ F5 Relecture"},
      {hcRemedies, " Alt-X Quitter │ F1 Début │ Esc Retour │ ◄┘ Remèdes │ F5 Relecture"},
      {hcSearch, " Alt-X Quitter│F1 Début│Esc Retour│Tapez un mot│↑↓ Choisir│◄┘ Au symptôme"},
      {hcReview, " Alt-X Quitter │ F1 Début │ Esc Retour │ ↑↓ Choisir │ ◄┘ Au symptôme"},
      {hcRemedyPicture,
       " Alt-X Quitter │ F1 Début │ Esc Retour │ Ctrl-P Imprimer │ PgDn PgUp Défiler"},
      {hcPrintPrompt,
       " Alt-X Quitter│F1 Début│Esc Retour│Ctrl-P Imprimer│D Différentiel│P Prescrire"},
      {hcPrinting, " Impression en cours"},
      {hcDifferential,
       " Alt-X Quitter│F1 Début│Esc Retour│Ctrl-P Imprimer│↑↓ Choisir│◄┘ Au symptôme"},
      {hcComputing, " Calcul en cours : comparaisons patient/remèdes"},
      {hcRecordChoice, " Alt-X Quitter │ F1 Début │ Esc Retour │ A..Z, ↑↓ Choisir │ ◄┘ Envoi"},
      // Too long for 80 columns with blanks around its separators: they go, the keys stay.
      {hcRecords, " Alt-X Quitter│F1 Début│Esc Retour│Maj-Del Supprimer│A..Z, ↑↓ Choisir│◄┘ Envoi"},
      // 4003 has the keys of 4001..4012 and its own hint.
      {hcFileUpdate,
       " Alt-X Quitter │ F1 Début │ Esc Retour │ Mise à jour du fichier \"Dossiers.LSR\"."},
      {hcMateriaMedica, " Alt-X Quitter │ F1 Début │ Esc Retour │ A..Z, ↑↓ Choisir │ ◄┘ Envoi"},
      {hcNameTyped, " Esc NON  │ Nom du patient │ ◄┘ Envoi"},
      {hcConfirm, " Esc NON  │  ◄┘ OUI"},
  };
  // One harness serves all the cases, so each row must also replace what the previous one left:
  // the empty row of hcPrintBusy comes right after the filled row of hcWelcome.
  for (const Case& c : cases) {
    ui.app().SetHelpCtx(c.context);
    ui.app().Idle();
    ui.app().Present();
    EXPECT_EQ(ui.Trimmed(24), c.row) << "help context " << c.context;
  }
}

// The parts of a status text between its separators, without their blanks.
std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> parts;
  // The texts to split are in CP850, so the separator is converted before the search.
  const std::string bar = Utf8ToCp850("│");
  size_t from = 0;
  // " Alt-X Quitter │ F1 Début │" gives "Alt-X Quitter" and "F1 Début": the separator at the end
  // leads to one more pass whose empty part is dropped. After the last part, from lies beyond the
  // size and the loop ends.
  while (from <= text.size()) {
    size_t to = text.find(bar, from);
    if (to == std::string::npos) to = text.size();
    std::string part = text.substr(from, to - from);
    while (!part.empty() && part.front() == ' ') part.erase(0, 1);
    while (!part.empty() && part.back() == ' ') part.pop_back();
    if (!part.empty()) parts.push_back(part);
    from = to + bar.size();
  }
  return parts;
}

TEST(ExpertStatusLine, EveryLineShowsAllItsKeysAndItsHintWithin80Columns) {
  test::TempFolder dir;
  test::UiHarness ui;
  const TExpertStatusLine& line = *ui.app().StatusLine();
  // The whole numeric range is walked, so a context added within it is covered without being
  // listed here.
  for (uint16_t context = 0; context <= 5000; ++context) {
    std::vector<std::string> wanted = Parts(line.Hint(context));
    if (const TStatusDef* def = line.FindDef(context)) {
      for (const TStatusItem& item : def->items) {
        for (const std::string& p : Parts(item.text)) wanted.push_back(p);
      }
    }
    if (wanted.empty()) continue;
    ui.app().SetHelpCtx(context);
    ui.app().Present();
    // A part cut off at the right edge is not found whole in the row, so the search also checks
    // that the line fits.
    const std::string row = ui.RowCp850(24);
    for (const std::string& w : wanted) {
      EXPECT_NE(row.find(w), std::string::npos)
          << "help context " << context << ": \"" << Cp850ToUtf8(w) << "\" missing in \""
          << Cp850ToUtf8(row) << "\"";
    }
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
    // The same line object is used throughout, so Update must come before the key and also drop
    // earlier bindings: Shift-Del is a command under hcFileUpdate but stays a key under
    // hcCaseStep1.
    line.Update(c.context);
    TEvent e = TEvent::Key(c.key);
    // HandleEvent changes the event in place: a bound key turns from evKeyDown into evCommand.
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
