// The projection loader on any Passage6.Dta: a table that loads reduces every profile
// without overflow (the sanitizers watch the arithmetic).
#include "analysis/profile_vector.h"
#include "analysis/remedy_data.h"
#include "fuzz_support.h"

using namespace lisdor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterFuzzFolder();
  fuzz::WriteInput(kPassageFileName, data, size);
  static RemedyData remedies;
  if (LoadPassageTable(remedies, {}) != PassageLoad::Loaded) return 0;
  for (uint8_t grade : {uint8_t{0}, uint8_t{9}, uint8_t{4}}) {
    CaseProfile answers;
    for (int s = 1; s <= kMaxSymptoms; ++s) answers[s] = grade;
    MakeProfileVector(answers, remedies.passage);
  }
  return 0;
}
