#pragma once
// The JSON line of a case in compare --batch, put together from pieces worked out once:
// one per remedy (number and name) and one per score (z and chance). Gives the same bytes
// as SummaryJson.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "analysis/results_text.h"

namespace lisdor::tool {

// The longest batch line read: longer than any case (278 answers and a line end). Past it a
// line is refused, and the rest of it is skipped unread into memory.
inline constexpr size_t kLongestBatchLine = 1024;

// The answer to a line that is not an answer string, and the message for it on standard
// error (number: the line's number from 1; fault: what AnswersFault says of the line).
inline constexpr const char* kRefusedLineJson = "{\"error\": \"réponses invalides\"}\n";
std::string RefusedLineMessage(long number, std::string_view fault);

class BatchJson {
 public:
  BatchJson(int remedyCount, const RemedyName& nameOf, const ChanceTable& chance);

  // Appends {"described": K, "matches": [...]} and a line end; matches is null when the
  // case was not compared (K = 0).
  void AppendLine(int described, const RemedyMatches* matches, std::string& out) const;

 private:
  std::vector<std::string> remedy_;  // index: remedy number, 0 unused
  std::vector<std::string> score_;   // index: z
  ChanceTable chance_{};
};

}  // namespace lisdor::tool
