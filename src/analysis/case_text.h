#pragma once
// The text of a case: 44 lines of at most 80 code page 850 characters, numbered from 1;
// lines 1..22 describe the case and lines 23..44 give the results. Holds text only.

#include <array>
#include <string>

namespace lisdor {

inline constexpr int kCaseTextLines = 44;
inline constexpr int kCaseTextPageLines = 22;

struct CaseText {
  std::array<std::string, kCaseTextLines + 1> lines;  // element 0 unused

  std::string& operator[](int line) { return lines[line]; }
  const std::string& operator[](int line) const { return lines[line]; }
  // Every line becomes a single blank.
  void Clear();
};

// The one case text of the program.
CaseText& TheCaseText();

}  // namespace lisdor
