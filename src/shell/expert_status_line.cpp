/*
 * Maps keys to commands and shown labels for ranges of help contexts, and gives single contexts a
 * hint. TExpertStatusLine hands the table to its base once, at construction, and answers requests
 * for a hint from ExpertHint. TExpertApp brings the line to the help context in force and passes
 * it a key press before the views see it, so a key listed here reaches them as a command. Texts
 * are written in UTF-8 and handed on as CP850.
 */
#include "shell/expert_status_line.h"

#include "platform/cp850.h"
#include "shell/commands.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

// The separator bar is part of the text, so an item that changes place may need another text, as
// Esc does in the summary list.
TStatusItem Item(std::string_view utf8, uint16_t key, uint16_t command) {
  return TStatusItem{Utf8ToCp850(utf8), key, command};
}

// With an empty text the key still gives its command but takes no room on the line.
TStatusItem Hidden(uint16_t key, uint16_t command) {
  return TStatusItem{{}, key, command};
}

}  // namespace

// Both ends of a range count and the ranges do not overlap, so a context finds at most one entry:
// 2202 falls in 2201 to 2203, while 2204 has its own. If a new range overlapped another, the
// earlier one would win.
std::vector<TStatusDef> ExpertStatusDefs() {
  const TStatusItem quit = Item("Alt-X Quitter │", kbAltX, cmQuit);
  const TStatusItem begin = Item("F1 Début │", kbF1, cmBegin);
  // Esc must stay at index 2, after the two other shown items, because the summary list below is
  // edited by position.
  const std::vector<TStatusItem> caseSteps = {quit,
                                              begin,
                                              Item("Esc Retour", kbEsc, cmCancel),
                                              Hidden(kbEnter, cmOK),
                                              Hidden(kbDown, cmLineDown),
                                              Hidden(kbUp, cmLineUp),
                                              Hidden(kbPgDn, cmPageDown),
                                              Hidden(kbPgUp, cmPageUp)};
  // The questionnaire's three levels add the search and the review (their line is full: the
  // windows show the two keys on their frame); the summaries show the review.
  const TStatusItem review = Item("F5 Relecture", kbF5, cmReview);
  std::vector<TStatusItem> questionnaire = caseSteps;
  questionnaire.insert(questionnaire.end(), {Hidden(kbF4, cmSearch), Hidden(kbF5, cmReview)});
  std::vector<TStatusItem> summary = caseSteps;
  // Esc gets a bar because F5 now follows it: the shown order becomes Alt-X, F1, Esc, F5, with the
  // hidden keys behind them.
  summary[2] = Item("Esc Retour │", kbEsc, cmCancel);
  summary.insert(summary.begin() + 3, review);
  // Command letters are listed in both cases, since CharKey('D') and CharKey('d') are different
  // keys. Contexts 1002 and 2208 to 2210 are in no range, though ExpertHint has a text for them.
  return {
      {0, 1000, {}},
      {1001, 1001, {Item("Alt-X Quitter", kbAltX, cmQuit)}},
      {1003, 1003, {quit, begin}},
      {2001,
       2002,
       {quit, Item("Esc Retour │", kbEsc, cmCancel), Item("F2 MMH │", kbF2, cmMmh),
        Item("F3 Dossier", kbF3, cmDossiers), Hidden(kbEnter, cmOK)}},
      {2201, 2203, questionnaire},
      {2204, 2204, caseSteps},
      {2205, 2205, summary},
      {2206,
       2206,
       {quit, begin, Item("Esc Retour │", kbEsc, cmCancel), Item("◄┘ Remèdes │", kbEnter, cmOK),
        review}},
      {2207,
       2207,
       {quit, begin, Item("Esc Retour │", kbEsc, cmCancel),
        // Ctrl-PrtSc cannot be sent by a terminal: the line shows its substitute.
        Item("Ctrl-P Imprimer │", kbCtrlPrtSc, cmPrint),
        Item("D Différentiel │", CharKey('D'), cmDifferential),
        Hidden(CharKey('d'), cmDifferential), Item("P Prescrire", CharKey('P'), cmPrescribe),
        Hidden(CharKey('p'), cmPrescribe),
        Hidden(kbSpace, cmMarkRemedy), Hidden(kbDown, cmLineDown), Hidden(kbUp, cmLineUp),
        Hidden(CharKey('M'), cmRemedyPicture), Hidden(CharKey('m'), cmRemedyPicture)}},
      {2231, 2231, {Item("Esc Abandon │", kbEsc, cmCancel), Item("F10 Enregistrer", kbF10, cmOK)}},
      {2221,
       2221,
       {quit, begin, Item("Esc Retour │", kbEsc, cmCancel),
        Item("Ctrl-P Imprimer", kbCtrlPrtSc, cmPrint), Hidden(kbEnter, cmOK),
        Hidden(kbDown, cmLineDown), Hidden(kbUp, cmLineUp), Hidden(kbPgDn, cmPageDown),
        Hidden(kbPgUp, cmPageUp), Hidden(CharKey('M'), cmRemedyPicture),
        Hidden(CharKey('m'), cmRemedyPicture)}},
      {2222, 2223, caseSteps},
      {2224,
       2224,
       {quit, begin, Item("Esc Retour │", kbEsc, cmCancel),
        Item("Ctrl-P Imprimer", kbCtrlPrtSc, cmPrint), Hidden(kbDown, cmLineDown),
        Hidden(kbUp, cmLineUp), Hidden(kbPgDn, cmPageDown), Hidden(kbPgUp, cmPageUp)}},
      {3001, 3001, caseSteps},
      {4001,
       4012,
       {quit, begin, Item("Esc Retour", kbEsc, cmCancel), Hidden(kbShiftDel, cmDeleteRecord),
        Hidden(kbF4, cmRemedyPicture), Hidden(kbEnter, cmOK), Hidden(kbDown, cmLineDown),
        Hidden(kbUp, cmLineUp), Hidden(kbPgDn, cmPageDown), Hidden(kbPgUp, cmPageUp), Hidden(AltKey('s'), cmFollowUp)}},
      {4101, 4104, {Item("Esc NON ", kbEsc, cmCancel), Hidden(kbEnter, cmOK)}},
      {4201,
       4204,
       {quit, begin, Item("Esc Retour", kbEsc, cmCancel), Hidden(kbEnter, cmOK),
        Hidden(kbDown, cmLineDown), Hidden(kbUp, cmLineUp), Hidden(kbPgDn, cmPageDown),
        Hidden(kbPgUp, cmPageUp), Hidden(kbShiftDel, cmDeleteRecord),
        Hidden(kbCtrlPrtSc, cmPrint)}},
  };
}

// Matches single contexts, not ranges, so screens with the same keys can differ in their hint:
// 4002 and 4012 share one key list but have a text each. A context without a case keeps the empty
// text.
std::string ExpertHint(uint16_t context) {
  const char* text = "";
  switch (context) {
    case 1002:
      text = "Chargement des fichiers et initialisation : Patience !";
      break;
    case 2001:
    case 4101:
      text = "Nom du patient";
      break;
    case 2002:
    case 4102:
      text = "Nom du patient │ ◄┘ Envoi";
      break;
    case 2201:
    case 2202:
    case 2204:
      text = "A..Z Index │ ↑↓ Choisir │ ◄┘ Envoi";
      break;
    case 2203:
      // The question mark has no item in the key table, so it goes on to the views as an ordinary
      // key; so do R and C in 4201.
      text = "A..Z Index │ ↑↓ Choisir │ ? Résultat";
      break;
    case 2222:
      text = "Tapez un mot │ ↑↓ Choisir │ ◄┘ Au symptôme";
      break;
    case 2223:
      text = "↑↓ Choisir │ ◄┘ Au symptôme";
      break;
    case 2224:
      text = "PgDn PgUp Défiler";
      break;
    case 2221:
      text = "↑↓ Choisir │ ◄┘ Au symptôme";
      break;
    case 2208:
      text = "Calcul en cours : comparaisons patient/remèdes";
      break;
    case 2209:
      text = "Attente pour impression";
      break;
    case 2210:
      text = "Impression en cours";
      break;
    case 3001:
      text = "A..Z, ↑↓ Choisir │ ◄┘ Envoi";
      break;
    case 4002:
      text = "Maj-Del Supprimer │ A..Z, ↑↓ Choisir │ ◄┘ Envoi";
      break;
    case 4003:
      text = "Mise à jour du fichier \"Dossiers.LSR\".";
      break;
    case 4012:
      text = "A..Z, ↑↓ Choisir │ ◄┘ Envoi";
      break;
    case 4103:
      // Enter gives cmOK in 4103 and 4104 alike; only the hint tells the user whether it means OUI
      // or NON.
      text = " ◄┘ OUI";
      break;
    case 2231:
      text = "Tab Champ suivant │ Remède : ↑↓ ou A..Z";
      break;
    case 4201:
      text = "◄┘ Voir │ R Reprendre │ C Comparer │ Maj-Del Suppr.";
      break;
    case 4202:
      text = "↑↓ Choisir │ ◄┘ Suivi";
      break;
    case 4203:
      text = "↑↓ Défiler │ Ctrl-P Imprimer";
      break;
    case 4204:
      text = "↑↓ Défiler";
      break;
    case 4104:
      text = " ◄┘ NON";
      break;
    default:
      break;
  }
  return Utf8ToCp850(text);
}

TExpertStatusLine::TExpertStatusLine(const TRect& bounds)
    : TStatusLine(bounds, ExpertStatusDefs()) {}

}  // namespace lisdor
