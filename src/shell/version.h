#pragma once
// The program's version text and the count of its command-line arguments.

#include <string_view>

namespace lisdor {

inline constexpr std::string_view VersionText = "2.6 (00.08)";

// Number of command-line arguments, kept by the program entry.
extern int ArgumentCount;

}  // namespace lisdor
