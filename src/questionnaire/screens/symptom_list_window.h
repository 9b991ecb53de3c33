#pragma once
// The base of the windows that list symptoms to go to (the search, the review): a list of
// rows over the desktop, moved by the status line's keys; Enter on a symptom the
// questionnaire can show ends the window, on any other row it is refused.

#include <cstdint>
#include <string>

#include "questionnaire/screens/choice_rows_view.h"
#include "questionnaire/screens/level_window.h"

namespace lisdor {

class TSymptomListWindow : public TLevelWindow {
 public:
  // The list fills the interior from row listTop (from 1) down.
  TSymptomListWindow(std::string windowTitle, uint16_t levelContext, int listTop);

  TChoiceRowsView* list;

 protected:
  void LevelCommand(uint16_t command) override;
  // Every key but those of the status line is refused.
  void LevelKey(TEvent& event) override;
};

// Runs window in the desktop under its help context until it ends, then deletes it.
// Returns cmShowSymptom after Enter, the chosen symptom then being the navigation's
// pendingSymptom, 0 after Esc, or cmQuit / cmBegin as typed.
int RunSymptomList(TSymptomListWindow* window);

}  // namespace lisdor
