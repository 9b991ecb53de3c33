#include "questionnaire/screens/page_lines_view.h"

#include <string_view>

#include "questionnaire/questionnaire.h"

namespace lisdor {

TPageLinesView::TPageLinesView(const TRect& bounds, int first, int last)
    : TView(bounds), firstLine(first), lastLine(last) {}

void TPageLinesView::Draw() {
  const Questionnaire& q = TheQuestionnaire();
  const int highlight = HighlightRow();
  TDrawBuffer b(size.x);
  for (int y = 0; y < size.y; ++y) {
    const uint8_t colour = GetColor(y == highlight ? 4 : 1);
    b.MoveChar(0, ' ', colour, size.x);
    const int line = firstLine + y;
    if (line >= 1 && line <= lastLine && line <= q.lineCount) {
      const std::string_view text = q.lines[line].text;
      b.MoveStr(0, text.substr(0, static_cast<size_t>(size.x)), colour);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

}  // namespace lisdor
