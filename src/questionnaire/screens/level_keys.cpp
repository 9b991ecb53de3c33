/*
 * Turns one key into a nested index or summary run whose result ends the window's own run. The
 * character is read before the event is cleared for that run.
 */
#include "questionnaire/screens/level_keys.h"

#include "analysis/screens/summary_screen.h"
#include "questionnaire/screens/beep.h"
#include "questionnaire/screens/index_window.h"

namespace lisdor {

void HandleLevelKey(TView& window, TEvent& event) {
  const uint8_t ch = event.CharCode();
  window.ClearEvent(event);
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
    window.EndModal(static_cast<uint16_t>(RunIndex(static_cast<char>(ch))));
  } else if (ch == '?') {
    window.EndModal(static_cast<uint16_t>(RunSummary()));
  } else {
    Beep();
  }
}

}  // namespace lisdor
