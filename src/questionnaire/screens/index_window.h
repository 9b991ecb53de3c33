#pragma once
// The alphabetical index over the questionnaire screens: a list of key words opened at a
// letter; Enter on a word goes to its symptom, on the page shown or through the levels.

#include "questionnaire/screens/page_lines_view.h"
#include "shell/screen_window.h"

namespace lisdor {

// The entries from the case's index top, 30 columns, the selected one highlighted.
class TIndexListView : public TView {
 public:
  explicit TIndexListView(const TRect& bounds);
  void Draw() override;
};

class TIndexWindow : public TScreenWindow {
 public:
  TIndexWindow();
  void HandleEvent(TEvent& event) override;

  TIndexListView* list;

 private:
  void Command(uint16_t command);
};

// Opens the index at letter (A..Z or a..z). Returns cmOK when the chosen symptom is on the
// symptom page shown (its highlight has moved there), cmCancel when a jump to another page
// is pending, 0 when left by Esc, or cmQuit / cmBegin as typed.
int RunIndex(char letter);

}  // namespace lisdor
