/*
 * Turns a remedy's description and grades into lines of text no wider than a given width, a width
 * below 1 counting as 1. RemedyPictureLines has WrapWords split the description, then scans the
 * symptoms by chapter and grade, adding a title only once a chapter yields a line. Nothing is kept
 * between calls.
 */
#include "analysis/remedy_picture.h"

#include <algorithm>

#include "analysis/profile_vector.h"
#include "questionnaire/symptom_text.h"

namespace lisdor {

std::vector<std::string> WrapWords(std::string_view text, int width) {
  std::vector<std::string> lines;
  const auto w = static_cast<size_t>(std::max(width, 1));
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    size_t end = text.find(' ', i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(i, end - i);
    i = end;
    // With width 4, "abcdefghij" gives the lines "abcd" and "efgh", and "ij" stays to open the
    // next line.
    while (word.size() > w) {  // a word wider than a line is cut
      if (!line.empty()) lines.push_back(std::move(line)), line.clear();
      lines.emplace_back(word.substr(0, w));
      word.remove_prefix(w);
    }
    if (word.empty()) continue;
    // The 1 is the joining blank: at width 7, words of 2 and 4 characters still share a line.
    if (!line.empty() && line.size() + 1 + word.size() > w) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> RemedyPictureLines(const Questionnaire& q, const CaseProfile& grades,
                                            std::string_view description, int width) {
  const auto w = static_cast<size_t>(std::max(width, 1));
  std::vector<std::string> lines = WrapWords(description, width);
  if (!lines.empty()) lines.emplace_back();
  const int symptoms = std::min<int>(q.symptomCount, kMaxSymptoms);
  for (int chapter = 1; chapter <= 4; ++chapter) {
    bool titled = false;
    // Ten passes over the symptoms take the place of a sort. A grade outside 0 to 9 matches no
    // pass and is left out, so one digit is enough for the text.
    for (int grade = 9; grade >= 0; --grade) {
      for (int s = 1; s <= symptoms; ++s) {
        if (SignedAnswer(grades[s]) != grade || q.items[q.symptoms[s].item].parent != chapter) {
          continue;
        }
        if (!titled) {
          lines.push_back(ItemTitle(q, chapter).substr(0, w));
          titled = true;
        }
        std::string line =
            "  " + std::string(1, static_cast<char>('0' + grade)) + "  " + SymptomWording(q, s);
        lines.push_back(line.substr(0, w));
      }
    }
    if (titled) lines.emplace_back();
  }
  return lines;
}

}  // namespace lisdor
