/*
 * Shows a slice of a longer text: top_ is the line on the view's first row, Scroll moves it, and
 * RowText adds it to the row asked for.
 */
#include "followup/screens/page_rows_view.h"

#include <algorithm>

#include "shell/commands.h"

namespace lisdor {

TPageRowsView::TPageRowsView(const TRect& bounds, std::vector<std::string> lines)
    : TTextRowsView(bounds), lines_(std::move(lines)) {
  growMode = gfGrowHiY;
}

std::string_view TPageRowsView::RowText(int y) const {
  const size_t i = static_cast<size_t>(top_ + y);
  return i < lines_.size() ? std::string_view(lines_[i]) : std::string_view();
}

bool TPageRowsView::Scroll(uint16_t command) {
  // The furthest top that still fills the view: 30 lines in 20 rows give 10; a text shorter than
  // the view gives 0.
  const int last = std::max(0, static_cast<int>(lines_.size()) - size.y);
  switch (command) {
    case cmLineDown:
      top_ = std::min(top_ + 1, last);
      break;
    case cmLineUp:
      top_ = std::max(top_ - 1, 0);
      break;
    case cmPageDown:
      top_ = std::min(top_ + size.y, last);
      break;
    case cmPageUp:
      top_ = std::max(top_ - size.y, 0);
      break;
    default:
      return false;
  }
  DrawView();
  return true;
}

}  // namespace lisdor
