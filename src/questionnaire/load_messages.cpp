#include "questionnaire/load_messages.h"

#include "platform/cp850.h"

namespace lisdor {

std::vector<std::string> QuestAnomalyLines(const QuestAnomaly& anomaly) {
  return {
      "Anomalie " + std::to_string(anomaly.number) + " dans QUEST-fr.Txt",
      Utf8ToCp850("vers la " + std::to_string(anomaly.line) + " ième ligne du questionnaire"),
      "ou page " + std::to_string(anomaly.page) + ", ligne " + std::to_string(anomaly.row),
  };
}

std::vector<std::string> IndexAnomalyLines(std::string_view lineText) {
  return {"Anomalie dans INDEX-fr.Txt", "\"" + std::string(lineText) + "\""};
}

std::string CenteredMessageText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\r';
    text += '\x03';
    text += line;
  }
  return text;
}

std::string QuestAnomalyText(const QuestAnomaly& anomaly) {
  return CenteredMessageText(QuestAnomalyLines(anomaly));
}

std::string IndexAnomalyText(std::string_view lineText) {
  // The message box formats its text: a '%' of the line must stay a '%'.
  std::string escaped;
  for (const char c : lineText) {
    escaped += c;
    if (c == '%') escaped += '%';
  }
  return CenteredMessageText(IndexAnomalyLines(escaped));
}

}  // namespace lisdor
