#pragma once
// The window of a symptom page: its lines and the answer column. A grade, '-' or '_' answers
// the current symptom and moves to the next; arrows and Enter move with wrap-around; PgDn and
// PgUp go to the next or previous sub-chapter's page.

#include "questionnaire/screens/answer_column.h"
#include "questionnaire/screens/level_window.h"
#include "questionnaire/screens/page_lines_view.h"

namespace lisdor {

class TSymptomWindow : public TLevelWindow {
 public:
  explicit TSymptomWindow(int page);
  ~TSymptomWindow() override;

  int page;
  TSymptomLinesView* lines;
  TAnswerColumn* answers;

 private:
  void LevelCommand(uint16_t command) override;
  void LevelKey(TEvent& event) override;
  void ClearCurrent() override;
  // Asks for the symptom page of sub-chapter s, through the levels above.
  void JumpToSubChapter(int s);
};

// Redraws the answer column of the symptom window that is open, if there is one.
void RedrawShownAnswerColumn();

}  // namespace lisdor
