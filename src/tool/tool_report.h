#pragma once
// The French report of a data load for the headless commands: each fault, and the notices
// that are no fault, as UTF-8 lines.

#include <cstdio>
#include <string>
#include <vector>

#include "tool/data_files.h"

namespace lisdor::tool {

struct ReportLine {
  bool fault = true;
  std::string text;  // UTF-8
};

std::vector<ReportLine> DescribeDataReport(const DataReport& report);

// Writes the faults, one a line.
void PrintFaults(const DataReport& report, std::FILE* out);

}  // namespace lisdor::tool
