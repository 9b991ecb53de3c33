#pragma once
// The questionnaire source (data/source/questionnaire.txt): its pages, chapters and symptoms
// with their short keys, and the lines of QUEST-fr.Txt built from it. Checks the layout the
// program expects: 30 pages, 4 chapters, 24 sub-chapters, 278 symptoms, pages that fit.

#include <map>
#include <string>
#include <vector>

#include "tool/data/build_log.h"

namespace lisdor::data {

inline constexpr int kQuestPages = 30;
inline constexpr int kMainChapters = 4;
inline constexpr int kSubChapters = 24;
inline constexpr int kSymptomCount = 278;
inline constexpr int kTitleRows = 18;            // the profile screen shows 18 rows of page 1
inline constexpr int kChapterRows = 21;          // rows a chapter page shows
inline constexpr int kSymptomRows = 20;          // rows a symptom page shows
inline constexpr size_t kSymptomLineWidth = 72;  // '=' in the last column

struct QuestSource {
  std::vector<std::string> lines;       // QUEST-fr.Txt, code page 850, without line ends
  std::vector<std::string> keys;        // keys[s - 1]: key of symptom s
  std::vector<std::string> wordings;    // wordings[s - 1]: its wording, UTF-8
  std::map<std::string, int> numberOf;  // key -> symptom number

  // Symptom number of a key, or 0.
  int Number(const std::string& key) const;
};

// Parses the source text (UTF-8) named file; every fault goes to log.
QuestSource ParseQuestSource(const std::string& text, const std::string& file, BuildLog& log);

// Checks the built lines with the program's own loader: no anomaly, 278 symptoms, chapter
// targets as the screens expect them.
void CheckQuestLines(const QuestSource& quest, BuildLog& log);

}  // namespace lisdor::data
