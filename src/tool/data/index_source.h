#pragma once
// The index source (data/source/index.txt): for each symptom key the words a practitioner
// looks it up by, and the lines of INDEX-fr.Txt built from them, sorted alphabetically.

#include <string>
#include <vector>

#include "tool/data/build_log.h"
#include "tool/data/quest_source.h"

namespace lisdor::data {

inline constexpr size_t kIndexWordWidth = 26;
// A word leaves at least one blank before the symptom number column.
inline constexpr size_t kIndexWordLimit = kIndexWordWidth - 1;
inline constexpr size_t kIndexCapacity = 1300;

// Lines "clé : mot ; mot ; ..." give INDEX-fr.Txt lines (code page 850, without line ends):
// the word in columns 1 to 26, "S" in column 27, the symptom number in 28 to 30. Every
// symptom needs at least one word; a word starts with a letter without accent, holds 25
// characters at most, and names one symptom only (two symptoms never share the same words).
std::vector<std::string> BuildIndexLines(const std::string& text, const std::string& file,
                                         const QuestSource& quest, BuildLog& log);

// Checks the lines with the program's own loader: every line valid, every number a symptom.
void CheckIndexLines(const std::vector<std::string>& lines, BuildLog& log);

}  // namespace lisdor::data
