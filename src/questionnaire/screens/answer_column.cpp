#include "questionnaire/screens/answer_column.h"

#include "questionnaire/case_state.h"

namespace lisdor {

TAnswerColumn::TAnswerColumn(const TRect& bounds, int first, int last)
    : TView(bounds), firstLine(first), lastLine(last) {}

void TAnswerColumn::Draw() {
  const Questionnaire& q = TheQuestionnaire();
  const CaseState& c = TheCase();
  TDrawBuffer b(size.x);
  for (int y = 0; y < size.y; ++y) {
    const int line = firstLine + y;
    const int symptom = line <= lastLine && line <= q.lineCount ? q.lines[line].symptomNo : 0;
    if (symptom >= 1 && symptom <= kMaxSymptoms) {
      const uint8_t colour = GetColor(symptom == c.nav.currentSymptom ? 4 : 1);
      b.MoveChar(0, static_cast<uint8_t>(c.text[symptom]), colour, size.x);
    } else {
      b.MoveChar(0, ' ', GetColor(1), size.x);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

}  // namespace lisdor
