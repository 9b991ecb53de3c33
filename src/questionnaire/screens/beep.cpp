/*
 * Passes the screens' refused-key sound on to the shell.
 */
#include "questionnaire/screens/beep.h"

#include "shell/beep.h"

namespace lisdor {

void Beep() {
  ErrorBeep();
}

}  // namespace lisdor
