#pragma once
// The differential of the probable remedies, opened by D on their screen: the candidates'
// grades beside the case's answered symptoms, a legend of the marks, then the symptoms to
// examine and the columns' remedies. The bottom frame shows the chosen row's whole words.
// Enter on a symptom goes to it in the questionnaire; on a column's remedy, as M, shows its
// picture in words; Left and Right give that column the previous or next of the ten
// probable remedies. Ctrl-P prints it.

#include <vector>

#include "analysis/comparison.h"
#include "analysis/differential_rows.h"
#include "questionnaire/screens/choice_rows_view.h"
#include "questionnaire/screens/level_window.h"
#include "tv/frame_note_view.h"

namespace lisdor {

class TDifferentialWindow : public TLevelWindow {
 public:
  // matches: the comparison of the case; remedies: the columns' remedy numbers, empty for
  // the first three of the comparison.
  TDifferentialWindow(const RemedyMatches& matches, std::vector<int> remedies);

  // The symptom of the chosen row after Enter.
  int Chosen() const;
  const DifferentialRows& Rows() const { return rows_; }

  TTextLineView* heading;
  TChoiceRowsView* list;
  TFrameNoteView* wording;  // the chosen row's whole words, on the bottom frame

 private:
  void LevelCommand(uint16_t command) override;
  // Left and Right on a column's remedy row change its remedy; every other key is refused.
  void LevelKey(TEvent& event) override;
  // Explains the case for the columns' remedies and shows the rows, the choice on row keep
  // (the first that can be chosen when keep is -1).
  void Build(int keep);
  void ShowWording();
  // The column of the chosen row's remedy, or -1.
  int ChosenColumn() const;
  // Gives column the next (step 1) or previous (-1) of the ten remedies not shown in another.
  bool StepColumn(int column, int step);

  RemedyMatches matches_;
  std::vector<int> remedies_;
  DifferentialRows rows_;
};

// Explains the current case (compared again), shows the window and returns 0 after Esc,
// cmQuit or cmBegin as typed, or cmShowSymptom after Enter on a symptom, which is then the
// navigation's pendingSymptom. remedies: the remedy numbers to compare, at most three in
// their columns' order; empty for the first three of the comparison.
int RunDifferential(const std::vector<int>& remedies = {});

}  // namespace lisdor
