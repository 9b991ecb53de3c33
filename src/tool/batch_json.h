#pragma once
// The JSON line of a case in compare --batch, put together from pieces worked out once:
// one per count of described symptoms, one per remedy (number and name) and one per score
// (z and chance). Gives the same bytes as SummaryJson.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "tool/text_buffer.h"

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
  // case was not compared (K = 0). K is at most kMaxSymptoms.
  void AppendLine(int described, const RemedyMatches* matches, TextBuffer& out) const;

 private:
  // The pieces of each kind side by side, each in a slot of the same size (a whole number
  // of copies), so that a piece is copied in blocks of fixed size, the last one perhaps
  // running past its end into the room of the line.
  struct Pieces {
    std::vector<char> slots;
    std::vector<uint16_t> sizes;
    size_t slot = 0;
    void Make(const std::vector<std::string>& pieces);
    const char* Piece(size_t i) const { return slots.data() + i * slot; }
  };

  Pieces described_;  // index: K
  Pieces remedy_;     // index: remedy number, 0 for an empty place; each after ", "
  Pieces score_;      // index: z
  ChanceTable chance_{};
  size_t longestLine_ = 0;  // with the room that the copies run past it
};

}  // namespace lisdor::tool
