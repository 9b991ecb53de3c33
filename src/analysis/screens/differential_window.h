#pragma once
// The differential of the probable remedies, opened by D on their screen: the candidates'
// grades beside the case's answered symptoms, then the symptoms to examine. Enter on a
// symptom goes to it in the questionnaire.

#include "analysis/differential_rows.h"
#include "questionnaire/screens/level_window.h"
#include "questionnaire/screens/text_rows_view.h"

namespace lisdor {

// One row of text: the heading, over the rows.
class TDifferentialHeading : public TTextRowsView {
 public:
  TDifferentialHeading(const TRect& bounds, const DifferentialRows& rows);
  std::string_view RowText(int y) const override;

 private:
  const DifferentialRows& rows_;
};

// The rows from top on, the chosen one highlighted.
class TDifferentialList : public TTextRowsView {
 public:
  TDifferentialList(const TRect& bounds, const DifferentialRows& rows);
  std::string_view RowText(int y) const override;
  int HighlightRow() const override;

  DifferentialPosition position;

 private:
  const DifferentialRows& rows_;
};

class TDifferentialWindow : public TLevelWindow {
 public:
  // rows must outlive the window.
  TDifferentialWindow(const DifferentialRows& rows, bool leads);

  // The symptom of the chosen row after Enter.
  int Chosen() const;

  TDifferentialList* list;

 private:
  void LevelCommand(uint16_t command) override;
  // Every key but those of the status line is refused.
  void LevelKey(TEvent& event) override;

  const DifferentialRows& rows_;
};

// Explains the current case (compared again), shows the window and returns 0 after Esc,
// cmQuit or cmBegin as typed, or cmShowSymptom after Enter on a symptom, which is then the
// navigation's pendingSymptom.
int RunDifferential();

}  // namespace lisdor
