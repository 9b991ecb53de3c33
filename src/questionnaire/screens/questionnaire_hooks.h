#pragma once
// What the questionnaire's screens call in the screens built on them, installed from above:
// the case summary opened by '?', and the storing of the open record when the questionnaire
// closes. A hook left empty does nothing ('?' is then refused like any other key).

namespace lisdor {

struct QuestionnaireHooks {
  // The case summary; returns the command that ended it: 0 after Esc, else cmQuit, cmBegin,
  // or cmShowSymptom for the symptom in the navigation's pendingSymptom, to be shown.
  int (*openSummary)() = nullptr;
  // Stores the open record, once the answers are in the current case profile; ending when
  // the questionnaire closes because the user ends the program. False when the program must
  // not end yet (the records could not be written): the questionnaire opens again.
  bool (*storeCase)(bool ending) = nullptr;
};

QuestionnaireHooks& TheQuestionnaireHooks();

}  // namespace lisdor
