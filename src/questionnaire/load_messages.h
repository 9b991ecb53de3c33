#pragma once
// The French texts that tell the user about a fault in the questionnaire or index file, in
// code page 850: as lines for a plain report, and as the text of a message box, where
// character 3 centres a line and character 13 starts the next. Does no drawing.

#include <string>
#include <string_view>
#include <vector>

#include "questionnaire/load_report.h"

namespace lisdor {

// Message-box flags: an anomaly of the questionnaire is an "Erreur" box with the single
// button "ESC"; an index line in error is an "Attention" box with the single button "ESC".
inline constexpr int kQuestAnomalyBoxFlags = 0x0801;
inline constexpr int kIndexAnomalyBoxFlags = 0x0800;

// "Anomalie n dans QUEST-fr.Txt", "vers la l ième ligne du questionnaire", "ou page p, ligne r".
std::vector<std::string> QuestAnomalyLines(const QuestAnomaly& anomaly);
// "Anomalie dans INDEX-fr.Txt" and the line's text between double quotes.
std::vector<std::string> IndexAnomalyLines(std::string_view lineText);

// The lines, each centred, as one message-box text.
std::string CenteredMessageText(const std::vector<std::string>& lines);
// The texts for MessageBox with no format parameters: the values are filled in already, and
// a '%' of the index line is doubled so that the box shows it as it stands.
std::string QuestAnomalyText(const QuestAnomaly& anomaly);
std::string IndexAnomalyText(std::string_view lineText);

}  // namespace lisdor
