#pragma once
// A view of one page of the case text: row y shows line first + y over a row of blanks,
// the line chosen (if any) in the highlight colour. It does not scroll.

#include "tv/view.h"

namespace lisdor {

class TCaseTextView : public TView {
 public:
  // firstLine is 1 for the description page, 23 for the results page.
  TCaseTextView(const TRect& bounds, int firstLine);
  void Draw() override;

  int firstLine;
  int highlightLine = 0;  // a line of the case text drawn in the highlight colour, or 0
};

}  // namespace lisdor
