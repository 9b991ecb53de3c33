#pragma once
// The keys that the three questionnaire windows share: a letter opens the index at that
// letter, '?' the case summary; any other key is refused with a beep.

#include "tv/events.h"
#include "tv/view.h"

namespace lisdor {

// Handles the key event for window: ends its modal run with the result of the index or the
// summary (a result of 0 keeps it running), or beeps. Clears the event.
void HandleLevelKey(TView& window, TEvent& event);

}  // namespace lisdor
