#pragma once
// The whole case at a glance ("Relecture du cas"), opened by F5 from the questionnaire's
// levels and the summary: every answered line, zeros included, under its chapter and
// sub-chapter with its grade. Enter goes to the chosen line's page.

#include "questionnaire/screens/symptom_list_window.h"

namespace lisdor {

class TReviewWindow : public TSymptomListWindow {
 public:
  TReviewWindow();

  TTextLineView* counts;
};

// Opens the review of the current case's answers (their character form). Returns
// cmShowSymptom after Enter on a line, whose symptom is then the navigation's
// pendingSymptom, 0 when left by Esc, or cmQuit / cmBegin as typed.
int RunReview();

}  // namespace lisdor
