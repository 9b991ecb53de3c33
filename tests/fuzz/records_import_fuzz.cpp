// The records import on any text: what the reader accepts, stored by the import's rules,
// exports as JSON that the reader accepts again and that exports to the same bytes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "records/record_import.h"
#include "tool/dossiers_format.h"

using namespace lisdor;

namespace {

// The records stored into an empty file, as `dossiers import --replace --replace-oldest`
// stores them, then exported.
std::string StoredAndExported(const std::vector<IncomingRecord>& records) {
  DossierFile f;
  f.image = std::make_unique<DossierImage>();
  InitEmptyImage(*f.image);
  f.recordsAvailable = true;
  for (const IncomingRecord& r : records) ImportRecord(f, r, {true, true});
  fuzz::Require(f.Count() >= 0 && f.Count() <= kMaxRecords);
  return tool::RecordsJson(*f.image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<IncomingRecord> records;
  std::string error;
  if (!tool::ReadRecordsJson(text, records, error)) {
    fuzz::Require(!error.empty());
    return 0;
  }
  const std::string exported = StoredAndExported(records);
  std::vector<IncomingRecord> again;
  fuzz::Require(tool::ReadRecordsJson(exported, again, error));
  fuzz::Require(StoredAndExported(again) == exported);
  return 0;
}
