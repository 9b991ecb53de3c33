#pragma once
// Reads the questionnaire file into the model and checks its structure: pages, chapter items,
// symptom lines. Returns the first anomaly found; shows nothing and never ends the program.

#include <optional>
#include <string>
#include <vector>

#include "questionnaire/load_report.h"
#include "questionnaire/questionnaire.h"

namespace lisdor {

inline constexpr size_t kQuestLineWidth = 76;

// Fills q from the lines of a questionnaire file, in file order: at most 630 are kept, each
// cut to 76 bytes (an empty line becomes three blanks), then pages, items and symptoms are
// built. q is emptied first. On an anomaly q holds what was built up to it.
std::optional<QuestAnomaly> BuildQuestionnaire(Questionnaire& q,
                                               const std::vector<std::string>& fileLines);

// Reads QUEST-fr.Txt of the current folder into q (its index untouched). A file that cannot
// be opened is reported to reportMissing and leaves q empty, without an anomaly.
std::optional<QuestAnomaly> ReadQuestionnaireFile(Questionnaire& q,
                                                  const MissingFileReport& reportMissing);

// The start-up load: the questionnaire, then, unless it has an anomaly, the index
// (INDEX-fr.Txt), which is read even when the questionnaire file is missing. The caller shows
// the anomaly and ends the program.
std::optional<QuestAnomaly> LoadQuestionnaire(Questionnaire& q,
                                              const MissingFileReport& reportMissing,
                                              const IndexLineReport& reportIndexLine);

// The target page written on a chapter item line: the first '>' in columns 2 to 67, then the
// first digit 1 to 9 up to column 73, read with the character after it as a number.
// Nothing when there is no such number.
std::optional<int> ChapterItemTarget(std::string_view line);

}  // namespace lisdor
