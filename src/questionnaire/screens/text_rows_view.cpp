#include "questionnaire/screens/text_rows_view.h"

namespace lisdor {

void TTextRowsView::Draw() {
  const int highlight = HighlightRow();
  TDrawBuffer b(size.x);
  for (int y = 0; y < size.y; ++y) {
    const uint8_t colour = GetColor(y == highlight ? 4 : 1);
    b.MoveChar(0, ' ', colour, size.x);
    b.MoveStr(0, RowText(y).substr(0, static_cast<size_t>(size.x)), colour);
    WriteLine(0, y, size.x, 1, b);
  }
}

}  // namespace lisdor
