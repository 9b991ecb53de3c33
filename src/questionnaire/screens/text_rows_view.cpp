#include "questionnaire/screens/text_rows_view.h"

namespace lisdor {

void TTextRowsView::Draw() {
  const int highlight = HighlightRow();
  const uint8_t normal = GetColor(1);
  TDrawBuffer b(size.x);
  for (int y = 0; y < size.y; ++y) {
    // Blanks in the normal colour; only the chosen row's text itself is highlighted, or
    // its whole row.
    const bool chosen = y == highlight;
    b.MoveChar(0, ' ', chosen && highlightWholeRow ? GetColor(4) : normal, size.x);
    b.MoveStr(0, RowText(y).substr(0, static_cast<size_t>(size.x)), chosen ? GetColor(4) : normal);
    WriteLine(0, y, size.x, 1, b);
  }
}

}  // namespace lisdor
