// The compare input on the supplied data: any text on standard input of compare --batch,
// and any text as the answers of compare --answers.
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "tool/compare_command.h"
#include "tool/data_files.h"
#include "tool/parallel_batch.h"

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
  fuzz::WriteInput("cases.txt", data, size);
  std::FILE* in = std::fopen("cases.txt", "rb");
  fuzz::Require(in != nullptr);
  tool::CompareBatchParallel(in, sink, 1);
  std::fclose(in);
  return 0;
}
