#include "questionnaire/load_messages.h"

#include <initializer_list>

#include "platform/cp850.h"

namespace lisdor {

namespace {

// The pieces one after the other. Appended rather than "literal" + temporary string, on which
// GCC 12 warns falsely (-Wrestrict) at -O3.
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

}  // namespace

std::vector<std::string> QuestAnomalyLines(const QuestAnomaly& anomaly) {
  return {
      Joined({"Anomalie ", std::to_string(anomaly.number), " dans QUEST-fr.Txt"}),
      Joined(
          {"vers la ", std::to_string(anomaly.line), Utf8ToCp850(" ième ligne du questionnaire")}),
      Joined({"ou page ", std::to_string(anomaly.page), ", ligne ", std::to_string(anomaly.row)}),
  };
}

std::vector<std::string> IndexAnomalyLines(std::string_view lineText) {
  return {"Anomalie dans INDEX-fr.Txt", Joined({"\"", lineText, "\""})};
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
