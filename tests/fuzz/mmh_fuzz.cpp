// The materia-medica loader on any MMH.Lsr, then the remedy table built from it.
#include "analysis/remedy_data.h"
#include "fuzz_support.h"
#include "records/mmh_file.h"

using namespace lisdor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterFuzzFolder();
  // Static, so the table is loaded once and serves every later input.
  static const bool passage = [] {
    fuzz::CopySupplied(kPassageFileName);
    return LoadPassageTable(TheRemedyData(), {}) == PassageLoad::Loaded;
  }();
  fuzz::Require(passage);
  fuzz::WriteInput(kMmhName, data, size);
  MmhFile& mmh = TheMmh();
  OpenMmhFile(mmh, RecordHooks{});
  PatientName name;
  CaseProfile answers;
  // Goes up to the capacity, not the count, so numbers past the last record are read too.
  for (int n = 1; n <= kMmhCapacity; ++n) GetMmhRecord(mmh, n, name, answers);
  const RemedyLoad load = LoadRemedyTable(TheRemedyData());
  // A file that opens with zero records must also give NotBuilt.
  fuzz::Require((load == RemedyLoad::NotBuilt) == (!mmh.recordsAvailable || mmh.Count() == 0));
  FreeMmhFile(mmh);
  return 0;
}
