/*
 * Maps view rows to questionnaire lines as firstLine + y, giving blank text and no symptom outside
 * the page or the questionnaire. The current symptom's row is found by scanning the rows shown, so
 * it follows the case's state without being stored.
 */
#include "questionnaire/screens/page_lines_view.h"

#include "questionnaire/case_state.h"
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

int TPageLinesView::SymptomOnRow(int y) const {
  const Questionnaire& q = TheQuestionnaire();
  const int line = firstLine + y;
  if (line < 1 || line > lastLine || line > q.lineCount) return 0;
  const int symptom = q.lines[line].symptomNo;
  return symptom <= kMaxSymptoms ? symptom : 0;
}

int TPageLinesView::CurrentSymptomRow() const {
  const int current = TheCase().nav.currentSymptom;
  for (int y = 0; y < size.y; ++y) {
    // Rows without a symptom also give 0, so a current symptom of 0 must not be compared.
    if (current != 0 && SymptomOnRow(y) == current) return y;
  }
  return -1;
}

TSymptomLinesView::TSymptomLinesView(const TRect& bounds, int first, int last)
    : TPageLinesView(bounds, first, last) {
  highlightWholeRow = true;
}

}  // namespace lisdor
