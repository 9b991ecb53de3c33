#pragma once
// The whole case at a glance ("Relecture du cas"), opened by F5 from the questionnaire's
// levels and the summary: every answered line, zeros included, under its chapter and
// sub-chapter with its grade. Enter goes to the chosen line's page.

#include "questionnaire/screens/choice_rows_view.h"
#include "questionnaire/screens/level_window.h"

namespace lisdor {

class TReviewWindow : public TLevelWindow {
 public:
  TReviewWindow();

  TTextLineView* counts;
  TChoiceRowsView* list;

 private:
  void LevelCommand(uint16_t command) override;
  // Every key but those of the status line is refused.
  void LevelKey(TEvent& event) override;
};

// Opens the review of the current case's answers (their character form). Returns
// cmShowSymptom after Enter on a line, whose symptom is then the navigation's
// pendingSymptom, 0 when left by Esc, or cmQuit / cmBegin as typed.
int RunReview();

}  // namespace lisdor
