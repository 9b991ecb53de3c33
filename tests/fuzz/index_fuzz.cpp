// The index loader on any INDEX-fr.Txt: every entry and letter start within the tables.
#include "fuzz_support.h"
#include "questionnaire/index_loader.h"

using namespace lisdor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterFuzzFolder();
  fuzz::WriteInput(kIndexFileName, data, size);
  SymptomIndex& index = TheQuestionnaire().index;
  ReadSymptomIndexFile(index, [](std::string_view) {}, [](std::string_view) {});
  if (index.count == 0) return 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const int start = LetterStart(index, letter);
    fuzz::Require(start >= 1 && start <= index.count);
  }
  return 0;
}
