#pragma once
// The probable-remedies screen, opened from the summary: the results page of the case text,
// from which the case is printed.

#include "analysis/screens/case_text_view.h"
#include "shell/screen_window.h"

namespace lisdor {

class TRemediesScreen : public TScreenWindow {
 public:
  TRemediesScreen();
  // Ctrl-PrtSc prints the case; Esc, F1 and Alt-X end it.
  void HandleEvent(TEvent& event) override;

  TCaseTextView* view;
};

// Returns 0 after Esc (back to the summary), else cmQuit or cmBegin.
int RunRemedies();

}  // namespace lisdor
