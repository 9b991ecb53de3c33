#pragma once
// What the questionnaire and index loaders report instead of drawing: the anomaly that stops
// the program, a missing file, an index line in error. Does no input and no drawing.

#include <functional>
#include <string_view>

namespace lisdor {

inline constexpr std::string_view kQuestFileName = "QUEST-fr.Txt";
inline constexpr std::string_view kIndexFileName = "INDEX-fr.Txt";

// Anomaly numbers of the questionnaire file; 9 and 10 guard the fixed tables.
enum QuestAnomalyNumber : int {
  kAnomalyNoHeader = 1,         // a page does not start with a P line
  kAnomalyHeaderAtEnd = 2,      // a header is the last or next-to-last line
  kAnomalyShortPage = 3,        // a header is the third-from-last line
  kAnomalyTooManyItems = 4,     // more than 28 chapter items
  kAnomalyBadTarget = 5,        // a chapter item without a valid target page
  kAnomalyNoItem = 6,           // a chapter page without a chapter item
  kAnomalyNoEqualSign = 7,      // a symptom line without '=' in column 72
  kAnomalyNoSymptom = 8,        // a symptom page without a symptom line
  kAnomalyTooManyPages = 9,     // more than 30 header lines
  kAnomalyTooManySymptoms = 10  // more than 278 symptom lines
};

// A structural fault of the questionnaire file and where it is: the line the loader was at,
// the page, and the line within the page (the header line counting as 1).
struct QuestAnomaly {
  int number = 0;
  int line = 0;
  int page = 0;
  int row = 0;
  bool operator==(const QuestAnomaly&) const = default;
};

// Called with the name of a file that cannot be opened.
using MissingFileReport = std::function<void(std::string_view fileName)>;
// Called with the text of an index line in error (code page 850, at most 30 bytes).
using IndexLineReport = std::function<void(std::string_view lineText)>;

}  // namespace lisdor
