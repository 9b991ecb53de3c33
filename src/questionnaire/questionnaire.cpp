/*
 * Owns the program's single questionnaire and empties it in two independent halves, so that the
 * lines can be reloaded without losing the index.
 */
#include "questionnaire/questionnaire.h"

#include <string>

namespace lisdor {

Questionnaire& TheQuestionnaire() {
  // Constructed on the first call; later calls return the same object.
  static Questionnaire questionnaire;
  return questionnaire;
}

void ClearQuestionLines(Questionnaire& q) {
  // Give the memory of every line text back, not only empty it.
  for (QuestionLine& line : q.lines) {
    std::string().swap(line.text);
    line.symptomNo = 0;
  }
  q.lineCount = 0;
  q.pageCount = 0;
  q.symptomCount = 0;
  q.pages.fill(QuestionPage{});
  q.items.fill(ChapterItem{});
  q.symptoms.fill(SymptomRef{});
}

void ClearSymptomIndex(SymptomIndex& index) {
  for (IndexEntry& entry : index.entries) {
    // The temporary string takes over the buffer and frees it.
    std::string().swap(entry.text);
    entry.symptomNo = 0;
  }
  index.count = 0;
  index.letterStart.fill(0);
}

void FreeQuestionnaire(Questionnaire& q) {
  ClearQuestionLines(q);
  ClearSymptomIndex(q.index);
}

}  // namespace lisdor
