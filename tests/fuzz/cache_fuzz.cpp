// The remedy cache on any RemedVp6.Dta beside the supplied data: whatever the file holds,
// the vectors are those of the data, and the file holds them afterwards.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "analysis/remedy_data.h"
#include "fuzz_support.h"
#include "records/mmh_file.h"

using namespace lisdor;

namespace {

// The table built from the supplied data without any cache file.
const RemedyTable& Expected() {
  static const std::unique_ptr<RemedyTable> table = [] {
    fuzz::CopySupplied(kPassageFileName);
    fuzz::CopySupplied(kMmhName);
    fuzz::Require(LoadPassageTable(TheRemedyData(), {}) == PassageLoad::Loaded);
    fuzz::Require(OpenMmhFile(TheMmh(), RecordHooks{}) == 0);
    std::remove(std::string(kRemedyCacheName).c_str());
    fuzz::Require(LoadRemedyTable(TheRemedyData()) == RemedyLoad::Written);
    return std::make_unique<RemedyTable>(TheRemedyData().remedies);
  }();
  return *table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterFuzzFolder();
  const RemedyTable& expected = Expected();
  fuzz::WriteInput(kRemedyCacheName, data, size);
  RemedyData& remedies = TheRemedyData();
  fuzz::Require(LoadRemedyTable(remedies) != RemedyLoad::NotBuilt);
  fuzz::Require(remedies.remedies.bytes == expected.bytes);
  for (int slot = 1; slot <= kRemedySlots; ++slot) {
    fuzz::Require(remedies.remedies.Vector(slot) == expected.Vector(slot));
  }
  std::ifstream file(std::string(kRemedyCacheName), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  fuzz::Require(RemedyCacheMatches(bytes, expected));
  return 0;
}
