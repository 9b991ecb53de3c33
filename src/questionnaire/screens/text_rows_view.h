#pragma once
// A view of text rows that does not scroll: row y shows the text its owner gives for it, cut
// to the view's width, in the normal colour (palette entry 1), or the text in the highlight
// colour (entry 4) for the one row chosen, the rest of that row blank in the normal colour
// (or, with highlightWholeRow, the whole row in the highlight colour).
// The base of the page lines, the answer column and the index list.

#include <string_view>

#include "tv/view.h"

namespace lisdor {

class TTextRowsView : public TView {
 public:
  using TView::TView;
  void Draw() override;

  // The text of row y (from 0); empty for a blank row.
  virtual std::string_view RowText(int y) const = 0;
  // The row drawn in the highlight colour, or -1 for none.
  virtual int HighlightRow() const { return -1; }

 protected:
  bool highlightWholeRow = false;
};

}  // namespace lisdor
