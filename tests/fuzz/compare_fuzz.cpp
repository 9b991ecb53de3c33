// The compare input on the supplied data: any text on standard input of compare --batch,
// and any text as the answers of compare --answers.
#include <cstdio>
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "tool/compare_command.h"
#include "tool/data_files.h"

using namespace lisdor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EnterFuzzFolder();
  static std::FILE* const sink = [] {
    for (auto name : {kQuestFileName, kIndexFileName, kPassageFileName, kMmhName}) {
      fuzz::CopySupplied(name);
    }
    fuzz::Require(tool::LoadDataFiles(false).CanCompare());
    return std::fopen("/dev/null", "w");
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  fuzz::Require(tool::AnswersFault(text).empty() == tool::ParseAnswers(text).has_value());
  std::istringstream in(text);
  tool::CompareBatch(in, sink);
  return 0;
}
