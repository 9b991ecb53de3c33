#include "tool/batch_json.h"

#include <charconv>

#include "tool/compare_command.h"

namespace lisdor::tool {

std::string RefusedLineMessage(long number, std::string_view fault) {
  return "lisdor-tool compare : ligne " + std::to_string(number) + " : " + std::string(fault) +
         "\n";
}

BatchJson::BatchJson(int remedyCount, const RemedyName& nameOf, const ChanceTable& chance) {
  // Slot 0 holds the piece of an empty place (fewer than ten remedies).
  remedy_.resize(remedyCount + 1);
  for (int n = 0; n <= remedyCount; ++n) remedy_[n] = MatchRemedyJson(n, nameOf);
  chance_ = chance;
  score_.resize(chance.size());
  for (size_t z = 0; z < chance.size(); ++z) {
    score_[z] = MatchScoreJson(static_cast<int>(z), chance[z]);
  }
}

void BatchJson::AppendLine(int described, const RemedyMatches* matches, std::string& out) const {
  char count[16];
  const auto end = std::to_chars(count, count + sizeof count, described).ptr;
  out += "{\"described\": ";
  out.append(count, end);
  out += ", \"matches\": [";
  if (matches != nullptr) {
    for (int i = 0; i < kMatchCount; ++i) {
      const RemedyMatch& m = (*matches)[i];
      if (i > 0) out += ", ";
      out += remedy_[m.remedy];
      // An empty place has no chance of the table: its piece is written as it comes.
      if (m.z < score_.size() && m.chance == chance_[m.z]) {
        out += score_[m.z];
      } else {
        out += MatchScoreJson(m.z, m.chance);
      }
    }
  }
  out += "]}\n";
}

}  // namespace lisdor::tool
