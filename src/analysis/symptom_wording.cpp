#include "analysis/symptom_wording.h"

#include "analysis/case_description.h"

namespace lisdor {

std::string SymptomWording(const Questionnaire& q, int s) {
  std::string line = SymptomLineText(q, s);
  // The answer sign stands in column 72; the dot leaders and blanks run up to it.
  if (line.size() >= 72 && line[71] == '=') line.resize(71);
  while (!line.empty() && (line.back() == '.' || line.back() == ' ')) line.pop_back();
  const size_t start = line.rfind("S ", 0) == 0 ? 2 : 0;
  return line.substr(start);
}

}  // namespace lisdor
