#pragma once
// The four data files shipped in data/, for the end-to-end tests that run the real programs
// on them.

#include <filesystem>

namespace lisdor::test {

inline constexpr const char* kShippedDataFiles[] = {"QUEST-fr.Txt", "INDEX-fr.Txt", "Passage6.Dta",
                                                    "MMH.Lsr", "MATMED-fr.Txt"};

// True when data/ holds the four built files.
inline bool ShippedDataBuilt() {
  for (const char* name : kShippedDataFiles) {
    if (!std::filesystem::exists(std::filesystem::path(LISDOR_SOURCE_DIR) / "data" / name)) {
      return false;
    }
  }
  return true;
}

// Copies them into folder.
inline void CopyShippedData(const std::filesystem::path& folder) {
  for (const char* name : kShippedDataFiles) {
    std::filesystem::copy_file(std::filesystem::path(LISDOR_SOURCE_DIR) / "data" / name,
                               folder / name);
  }
}

}  // namespace lisdor::test
