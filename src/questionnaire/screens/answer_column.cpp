#include "questionnaire/screens/answer_column.h"

#include "questionnaire/case_state.h"

namespace lisdor {

TAnswerColumn::TAnswerColumn(const TRect& bounds, int first, int last)
    : TTextRowsView(bounds), firstLine(first), lastLine(last) {}

int TAnswerColumn::SymptomOnRow(int y) const {
  const Questionnaire& q = TheQuestionnaire();
  const int line = firstLine + y;
  if (line < 1 || line > lastLine || line > q.lineCount) return 0;
  const int symptom = q.lines[line].symptomNo;
  return symptom <= kMaxSymptoms ? symptom : 0;
}

std::string_view TAnswerColumn::RowText(int y) const {
  const int symptom = SymptomOnRow(y);
  if (symptom == 0) return {};
  return {&TheCase().text.chars[static_cast<size_t>(symptom - 1)], 1};
}

int TAnswerColumn::HighlightRow() const {
  const int current = TheCase().nav.currentSymptom;
  for (int y = 0; y < size.y; ++y) {
    if (current != 0 && SymptomOnRow(y) == current) return y;
  }
  return -1;
}

}  // namespace lisdor
