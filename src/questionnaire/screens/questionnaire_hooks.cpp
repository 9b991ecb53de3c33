/*
 * Holds the single hooks table, created empty on first use.
 */
#include "questionnaire/screens/questionnaire_hooks.h"

namespace lisdor {

QuestionnaireHooks& TheQuestionnaireHooks() {
  static QuestionnaireHooks hooks;
  return hooks;
}

}  // namespace lisdor
