// The records loader on any Dossiers.Lsr: available records can be listed and read whole.
#include <filesystem>

#include "fuzz_support.h"
#include "records/dossier_file.h"

using namespace lisdor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterFuzzFolder();
  // Only this input: no backup, new or kept copy of an earlier one.
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::filesystem::remove_all(entry.path());
  }
  fuzz::WriteInput(kDossiersName, data, size);
  DossierFile& f = TheDossiers();
  if (OpenDossierFile(f, RecordHooks{}) == 0 && f.recordsAvailable) {
    const int count = f.Count();
    fuzz::Require(count >= 0 && count <= kMaxRecords);
    for (int n = 0; n <= count; ++n) {
      f.image->Name(n);
      f.image->Answers(n);
    }
  }
  FreeDossierFile(f);
  return 0;
}
