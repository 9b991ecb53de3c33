/*
 * Rings the terminal's bell, and stays silent without an application.
 */
#include "shell/beep.h"

#include "shell/expert_app.h"

namespace lisdor {

void ErrorBeep() {
  if (HaveApp()) App().terminal().Beep();
}

void Bell() {
  if (HaveApp()) App().terminal().Beep();
}

}  // namespace lisdor
