#pragma once
// The remedy sources (data/source/remedies/*.txt): each remedy's name and the grades of the
// symptoms it shows, named by their questionnaire keys, made consistent by the answer rules.

#include <array>
#include <string>
#include <vector>

#include "questionnaire/case_state.h"
#include "tool/data/build_log.h"
#include "tool/data/quest_source.h"

namespace lisdor::data {

inline constexpr int kRemedyCount = 398;
inline constexpr size_t kRemedyNameBytes = 20;

struct RemedySource {
  std::string name;         // code page 850, at most 20 bytes
  bool polychrest = false;  // written "* Name": a great remedy of wide action
  CaseProfile answers;      // after the answer rules
  std::string description;  // code page 850: the comment lines right under the name, joined
  std::string file;
  int line = 0;
};

// Parses one source file into remedies. A remedy starts with "= Name" (or "* Name" for a
// polychrest); then "key:grade" items separated by blanks; "#" starts a comment. The comment
// lines that follow the name at once are the remedy's description.
void ParseRemedyFile(const std::string& text, const std::string& file, const QuestSource& quest,
                     std::vector<RemedySource>& remedies, BuildLog& log);

// Sorts the remedies by their 20-byte names (blank-padded, byte order), applies the answer
// rules and checks names, counts and that each remedy has at least 11 answered symptoms once
// the rules are applied (below that its own profile can never score).
void FinishRemedies(std::vector<RemedySource>& remedies, BuildLog& log);

// The 20-byte name field: the name padded with blanks.
std::array<char, kRemedyNameBytes> PaddedName(const std::string& name);

}  // namespace lisdor::data
