#include "questionnaire/symptom_text.h"

namespace lisdor {

const std::string& SymptomLineText(const Questionnaire& q, int s) {
  const SymptomRef& ref = q.symptoms[s];
  return q.lines[q.pages[ref.page].firstLine + ref.row - 1].text;
}

std::string SymptomWording(const Questionnaire& q, int s) {
  std::string line = SymptomLineText(q, s);
  // The answer sign stands in column 72; the dot leaders and blanks run up to it.
  if (line.size() >= 72 && line[71] == '=') line.resize(71);
  while (!line.empty() && (line.back() == '.' || line.back() == ' ')) line.pop_back();
  const size_t start = line.rfind("S ", 0) == 0 ? 2 : 0;
  return line.substr(start);
}

}  // namespace lisdor
