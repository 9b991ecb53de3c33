#pragma once
// A list of text rows of which those holding a symptom can be chosen: the chosen one
// highlighted, moved by line and page, scrolled to stay shown, arrows telling that more rows
// lie above or below. The list of the windows that
// find and review symptoms and describe remedies.

#include <cstdint>
#include <string>
#include <vector>

#include "questionnaire/row_choice.h"
#include "questionnaire/screens/text_rows_view.h"

namespace lisdor {

// One row of text that its owner sets: a heading or a prompt.
class TTextLineView : public TTextRowsView {
 public:
  using TTextRowsView::TTextRowsView;
  std::string_view RowText(int y) const override { return y == 0 ? text : std::string_view(); }

  std::string text;  // CP850
};

class TChoiceRowsView : public TTextRowsView {
 public:
  explicit TChoiceRowsView(const TRect& bounds);
  // The rows, with an arrow in the last column of the first row while rows lie above it and
  // of the last row while rows lie below it.
  void Draw() override;
  std::string_view RowText(int y) const override;
  int HighlightRow() const override;

  // New rows (symptoms[i]: row i's symptom, 0 when it cannot be chosen), the first that can
  // be chosen highlighted; redrawn.
  void SetRows(std::vector<std::string> texts, std::vector<int16_t> symptoms);
  // cmLineDown, cmLineUp, cmPageDown and cmPageUp move the choice and redraw; false for any
  // other command.
  bool Move(uint16_t command);
  // What the chosen row holds (its symptom, or the value its owner gave it), or 0.
  int Chosen() const;
  // The chosen row (from 0), or -1.
  int ChosenRow() const { return choice_.selected; }
  // Chooses row i when it can be chosen, scrolled to show it; redrawn.
  void ChooseRow(int i);
  // True when rows lie above the first shown, or below the last.
  bool MoreAbove() const { return choice_.top > 0; }
  bool MoreBelow() const { return choice_.top + size.y < static_cast<int>(texts_.size()); }

 private:
  std::vector<std::string> texts_;
  std::vector<int16_t> symptoms_;
  RowChoice choice_;
};

}  // namespace lisdor
