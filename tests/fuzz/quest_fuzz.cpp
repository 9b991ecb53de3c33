// The questionnaire loader on any QUEST-fr.Txt: no anomaly means pages that the screens can
// walk, within the line table.
#include "fuzz_support.h"
#include "questionnaire/quest_loader.h"

using namespace lisdor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterFuzzFolder();
  fuzz::WriteInput(kQuestFileName, data, size);
  Questionnaire& q = TheQuestionnaire();
  if (ReadQuestionnaireFile(q, [](std::string_view) {})) return 0;
  fuzz::Require(q.pageCount >= 1 && q.symptomCount <= kMaxSymptoms);
  for (int p = 1; p <= q.pageCount; ++p) {
    const QuestionPage& page = q.pages[p];
    fuzz::Require(page.headerLine < page.firstLine && page.firstLine < page.lastLine &&
                  page.lastLine < q.lineCount);
  }
  for (int s = 1; s <= q.symptomCount; ++s) {
    fuzz::Require(q.symptoms[s].page >= 7 && q.symptoms[s].page <= q.pageCount);
  }
  return 0;
}
