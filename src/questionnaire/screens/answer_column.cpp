/*
 * Supplies the answer column's text, one character per symptom row.
 */
#include "questionnaire/screens/answer_column.h"

#include "questionnaire/case_state.h"

namespace lisdor {

std::string_view TAnswerColumn::RowText(int y) const {
  const int symptom = SymptomOnRow(y);
  if (symptom == 0) return {};
  // Symptoms count from 1, characters from 0.
  return {&TheCase().text.chars[static_cast<size_t>(symptom - 1)], 1};
}

}  // namespace lisdor
