/*
 * Paints a fixed slice of the shared case text, read afresh at every draw, so a changed text or
 * highlightLine appears only after a redraw.
 */
#include "analysis/screens/case_text_view.h"

#include <string_view>

#include "analysis/case_text.h"

namespace lisdor {

TCaseTextView::TCaseTextView(const TRect& bounds, int first) : TView(bounds), firstLine(first) {}

void TCaseTextView::Draw() {
  const CaseText& text = TheCaseText();
  const uint8_t colour = GetColor(1);
  TDrawBuffer b(size.x);
  for (int y = 0; y < size.y; ++y) {
    b.MoveChar(0, ' ', colour, size.x);
    const int line = firstLine + y;
    // Case text lines count from 1; rows past the end stay blank.
    if (line >= 1 && line <= kCaseTextLines && !text[line].empty()) {
      const std::string_view s = text[line];
      b.MoveStr(0, s.substr(0, static_cast<size_t>(size.x)),
                line == highlightLine ? GetColor(4) : colour);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

}  // namespace lisdor
