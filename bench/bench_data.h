#pragma once
// The data folder the benchmarks run in: a temporary folder holding the four data files
// shipped in data/ when they are built, else the tests' generated ones.

#include <filesystem>
#include <string>

#include "analysis/data_folder.h"
#include "tool/data_files.h"

namespace lisdor::bench {

// Makes a fresh temporary folder current, with the data files in it; the materia medica is
// made older than any cache written afterwards. Kept for the whole run.
inline void EnterDataFolder() {
  static test::TempFolder* folder = nullptr;
  if (folder != nullptr) return;
  folder = new test::TempFolder();
  namespace fs = std::filesystem;
  const fs::path data = fs::path(LISDOR_SOURCE_DIR) / "data";
  bool shipped = true;
  for (const char* name : {"QUEST-fr.Txt", "INDEX-fr.Txt", "Passage6.Dta", "MMH.Lsr"}) {
    shipped = shipped && fs::exists(data / name);
  }
  if (shipped) {
    for (const char* name : {"QUEST-fr.Txt", "INDEX-fr.Txt", "Passage6.Dta", "MMH.Lsr"}) {
      fs::copy_file(data / name, name);
    }
  } else {
    test::WriteDataFolder();
  }
  fs::last_write_time("MMH.Lsr", fs::last_write_time("MMH.Lsr") - std::chrono::hours(1));
}

// Loads the data files of the benchmarks' folder once, for every benchmark of the run.
inline const tool::DataReport& LoadedData() {
  static const tool::DataReport report = [] {
    EnterDataFolder();
    return tool::LoadDataFiles(false);
  }();
  return report;
}

}  // namespace lisdor::bench
