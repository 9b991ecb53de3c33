#pragma once
// The probable-remedies screen, opened from the summary: the results page of the case text,
// from which the case is printed. Up and Down highlight one of the ten remedies, M shows its
// picture in words, Space marks up to three of them and D compares the marked ones (the
// first three without marks) in the differential.

#include <functional>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/remedy_choice.h"
#include "analysis/screens/case_text_view.h"
#include "shell/screen_window.h"
#include "tv/frame_note_view.h"

namespace lisdor {

// Left of the results: the highlighted remedy's pointer and the marks' numbers.
class TRemedyMarksView : public TView {
 public:
  TRemedyMarksView(const TRect& bounds, const RemedyMatches& matches, const RemedyChoice& choice);
  void Draw() override;

 private:
  const RemedyMatches& matches_;
  const RemedyChoice& choice_;
};

class TRemediesScreen : public TScreenWindow {
 public:
  // matches: the comparison whose results the case text shows.
  explicit TRemediesScreen(const RemedyMatches& matches);
  // Ctrl-PrtSc prints the case, P opens the consultation to store; Esc, F1 and Alt-X end
  // it.
  void HandleEvent(TEvent& event) override;

  TCaseTextView* view;
  TRemedyMarksView* marks;
  TFrameNoteView* keysNote;
  RemedyChoice choice;

 private:
  // The remedy numbers that D compares: the marked ones, in the order marked.
  std::vector<int> MarkedRemedies() const;
  void ShowChoice();
  // True when the ten results are listed (a remedy resembles enough).
  bool Listed() const;

  RemedyMatches matches_;
};

// Returns 0 after Esc (back to the summary), else cmQuit or cmBegin.
int RunRemedies();

// What P on the probable remedies does, given the place (0 to 9) of the highlighted remedy
// (the wiring sets it: the follow-up's consultation dialog); nothing while it is empty.
std::function<void(int)>& PrescribeHook();

}  // namespace lisdor
