#pragma once
// The window of a symptom page: its lines and the answer column, the current line highlighted
// whole. A grade, '-' or '_' answers the current symptom and moves to the next, but stays on
// the page's last symptom, where a note on the bottom frame says that PgDn goes on; arrows and
// Enter move with wrap-around; PgDn and PgUp go to the next or previous sub-chapter's page.

#include <string>

#include "questionnaire/screens/answer_column.h"
#include "questionnaire/screens/level_window.h"
#include "questionnaire/screens/page_lines_view.h"

namespace lisdor {

// The note on the bottom frame while the highlight is on the page's last symptom.
class TPageEndNote : public TView {
 public:
  explicit TPageEndNote(const TRect& bounds);
  void Draw() override;
};

class TSymptomWindow : public TLevelWindow {
 public:
  explicit TSymptomWindow(int page);
  ~TSymptomWindow() override;

  // Redraws what shows the current symptom: the lines, the answer column and the note.
  void DrawCurrent();

  int page;
  TSymptomLinesView* lines;
  TAnswerColumn* answers;
  TPageEndNote* note;

 private:
  void LevelCommand(uint16_t command) override;
  void LevelKey(TEvent& event) override;
  void ClearCurrent() override;
  // Asks for the symptom page of sub-chapter s, through the levels above.
  void JumpToSubChapter(int s);
};

// Redraws the current symptom of the symptom window that is open, if there is one.
void RedrawShownSymptomPage();

// The note shown on the bottom frame of a symptom page at its last symptom (CP850).
std::string PageEndNoteText();

}  // namespace lisdor
