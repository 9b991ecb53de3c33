// The follow-up import: any text as the export that `lisdor-tool suivi import` reads. What it
// accepts writes back as an export that reads again to the same patients and consultations.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "tool/suivi_format.h"

using namespace lisdor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<ImportedPatient> read;
  std::string error;
  if (!tool::ReadFollowUpJson(text, read, error)) {
    fuzz::Require(read.empty() && !error.empty());
    return 0;
  }
  const std::string json = tool::FollowUpJson(read);
  std::vector<ImportedPatient> again;
  fuzz::Require(tool::ReadFollowUpJson(json, again, error));
  fuzz::Require(tool::FollowUpJson(again) == json);
  return 0;
}
