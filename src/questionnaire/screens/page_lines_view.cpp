#include "questionnaire/screens/page_lines_view.h"

#include "questionnaire/questionnaire.h"

namespace lisdor {

TPageLinesView::TPageLinesView(const TRect& bounds, int first, int last)
    : TTextRowsView(bounds), firstLine(first), lastLine(last) {}

std::string_view TPageLinesView::RowText(int y) const {
  const Questionnaire& q = TheQuestionnaire();
  const int line = firstLine + y;
  if (line < 1 || line > lastLine || line > q.lineCount) return {};
  return q.lines[line].text;
}

}  // namespace lisdor
