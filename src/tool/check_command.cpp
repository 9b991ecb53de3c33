// lisdor-tool check: loads every data file of the current folder as the program's start-up
// does and tells, in French, what is missing or faulty.
#include <cstdio>

#include "platform/printable_text.h"
#include "tool/data_files.h"
#include "tool/tool_commands.h"
#include "tool/tool_report.h"

namespace lisdor::tool {

int RunCheck(const Args& args) {
  if (!args.empty()) {
    std::fprintf(stderr, "lisdor-tool check : argument inconnu %s\nusage : lisdor-tool check\n",
                 QuotedInput(args[0]).c_str());
    return 2;
  }
  const DataReport report = LoadDataFiles(true);
  bool sound = true;
  for (const ReportLine& l : DescribeDataReport(report)) {
    std::printf("%s\n", l.text.c_str());
    if (l.fault) sound = false;
  }
  std::puts(sound ? "Tous les fichiers de données sont en ordre."
                  : "Des fichiers de données manquent ou sont défectueux.");
  return sound ? 0 : 1;
}

}  // namespace lisdor::tool
