/*
 * Keeps row texts beside a parallel list of values, and a choice made of the chosen row and the
 * first row shown. SetRows fills both lists and starts the choice; Move and ChooseRow change it
 * and redraw. Text and highlight are both placed relative to the same top row, so they scroll
 * together.
 */
#include "questionnaire/screens/choice_rows_view.h"

#include "shell/commands.h"

namespace lisdor {

TChoiceRowsView::TChoiceRowsView(const TRect& bounds) : TTextRowsView(bounds) {
  growMode = gfGrowHiY;
}

void TChoiceRowsView::Draw() {
  // The rows come first because the arrows are written over their last column.
  TTextRowsView::Draw();
  // CP850 0x18 and 0x19 show as the arrows up and down.
  if (MoreAbove()) WriteChar(size.x - 1, 0, 0x18, 1, 1);
  if (MoreBelow()) WriteChar(size.x - 1, size.y - 1, 0x19, 1, 1);
}

std::string_view TChoiceRowsView::RowText(int y) const {
  const int i = choice_.top + y;
  return i >= 0 && i < static_cast<int>(texts_.size()) ? std::string_view(texts_[i])
                                                       : std::string_view();
}

int TChoiceRowsView::HighlightRow() const {
  return choice_.selected < 0 ? -1 : choice_.selected - choice_.top;
}

void TChoiceRowsView::SetRows(std::vector<std::string> texts, std::vector<int16_t> symptoms) {
  texts_ = std::move(texts);
  symptoms_ = std::move(symptoms);
  // Rows given no value get 0 and so cannot be chosen; Chosen relies on both lists having one
  // length.
  symptoms_.resize(texts_.size(), 0);
  choice_ = FirstChoice(symptoms_, size.y);
  DrawView();
}

bool TChoiceRowsView::Move(uint16_t command) {
  switch (command) {
    case cmLineDown:
      choice_ = ChoiceDown(symptoms_, choice_, size.y);
      break;
    case cmLineUp:
      choice_ = ChoiceUp(symptoms_, choice_, size.y);
      break;
    case cmPageDown:
      choice_ = ChoicePageDown(symptoms_, choice_, size.y);
      break;
    case cmPageUp:
      choice_ = ChoicePageUp(symptoms_, choice_, size.y);
      break;
    default:
      return false;
  }
  DrawView();
  return true;
}

void TChoiceRowsView::ChooseRow(int i) {
  if (i < 0 || i >= static_cast<int>(symptoms_.size()) || symptoms_[static_cast<size_t>(i)] == 0) {
    return;
  }
  choice_.selected = i;
  if (i < choice_.top) choice_.top = i;
  // Scrolls just far enough: with 10 rows shown and top at 0, choosing row 12 makes top 3.
  if (i >= choice_.top + size.y) choice_.top = i - size.y + 1;
  DrawView();
}

int TChoiceRowsView::Chosen() const {
  return choice_.selected < 0 ? 0 : symptoms_[static_cast<size_t>(choice_.selected)];
}

}  // namespace lisdor
