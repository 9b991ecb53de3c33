/*
 * Fills the model in two steps, questionnaire before index, and passes a structural anomaly
 * straight back to the caller.
 */
#include "questionnaire/index_loader.h"
#include "questionnaire/quest_loader.h"

namespace lisdor {

std::optional<QuestAnomaly> LoadQuestionnaire(Questionnaire& q,
                                              const MissingFileReport& reportMissing,
                                              const IndexLineReport& reportIndexLine) {
  if (std::optional<QuestAnomaly> anomaly = ReadQuestionnaireFile(q, reportMissing)) {
    return anomaly;  // the program ends before the index is read
  }
  // A questionnaire file that cannot be opened gives no anomaly, so this also runs with the lines
  // emptied.
  ReadSymptomIndexFile(q.index, reportMissing, reportIndexLine);
  return std::nullopt;
}

}  // namespace lisdor
