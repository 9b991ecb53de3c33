/*
 * Strips questionnaire lines down to their words, clearing the right end first and the marker
 * last.
 */
#include "questionnaire/symptom_text.h"

namespace lisdor {

const std::string& SymptomLineText(const Questionnaire& q, int s) {
  const SymptomRef& ref = q.symptoms[s];
  // The row counts from 1: row 1 is the page's firstLine itself.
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

// For "  C Psychisme .... > 5" the cut at '>' leaves the dots at the end, where they can be
// stripped; then the two blanks and "C " go, giving "Psychisme". A line of blanks and dots alone
// gives an empty title.
std::string ItemTitle(const Questionnaire& q, int item) {
  const ChapterItem& it = q.items[item];
  std::string line = q.lines[q.pages[it.page].firstLine + it.row - 1].text;
  if (const size_t arrow = line.find('>', 1); arrow != std::string::npos) line.resize(arrow);
  while (!line.empty() && (line.back() == '.' || line.back() == ' ')) line.pop_back();
  size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  if (start + 1 < line.size() && (line[start] == 'C' || line[start] == 'M') &&
      line[start + 1] == ' ') {
    start += 2;
  }
  return line.substr(start);
}

}  // namespace lisdor
