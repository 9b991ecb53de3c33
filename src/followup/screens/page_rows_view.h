#pragma once
// A page of text rows longer than the view, scrolled by line and by page: one consultation
// whole, or what changed between two.

#include <string>
#include <vector>

#include "questionnaire/screens/text_rows_view.h"

namespace lisdor {

class TPageRowsView : public TTextRowsView {
 public:
  TPageRowsView(const TRect& bounds, std::vector<std::string> lines);
  std::string_view RowText(int y) const override;
  // cmLineDown, cmLineUp, cmPageDown and cmPageUp scroll and redraw; false for any other.
  bool Scroll(uint16_t command);

 private:
  std::vector<std::string> lines_;
  int top_ = 0;
};

}  // namespace lisdor
