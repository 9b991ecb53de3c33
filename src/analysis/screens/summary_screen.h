#pragma once
// The case summary screen, opened by '?' from the questionnaire screens: the description of
// the case and, when some answer is above 0, the way to the probable remedies.

#include "analysis/screens/case_text_view.h"
#include "shell/screen_window.h"

namespace lisdor {

class TSummaryScreen : public TScreenWindow {
 public:
  TSummaryScreen();
  // Enter or '?' after a comparison opens the remedies; Esc, F1 and Alt-X end it.
  void HandleEvent(TEvent& event) override;

  TCaseTextView* view;
};

// Describes the case and, when some answer is above 0, compares it with the remedies.
// Returns the command that ended it: 0 after Esc, else cmQuit, cmBegin, or cmShowSymptom for
// a symptom chosen in the differential.
int RunSummary();

// The described count of the last summary.
int DescribedCount();

}  // namespace lisdor
