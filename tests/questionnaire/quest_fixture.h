#pragma once
// A small questionnaire and index written by the tests: a title page, four chapters, six
// sub-chapters under each, and one symptom page per sub-chapter (pages 7 to 30).

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace lisdor::test {

// The text padded with blanks to width columns.
inline std::string PadTo(std::string text, size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// A symptom line: its wording up to column 71, '=' in column 72.
inline std::string SymptomLine(const std::string& wording) {
  return PadTo("S " + wording, 71) + "=";
}

// A chapter item line (C for main chapters, M for sub-chapters) that opens targetPage.
inline std::string ItemLine(char mark, const std::string& name, int targetPage) {
  return PadTo(std::string("  ") + mark + " " + name, 60) + "> " + std::to_string(targetPage);
}

struct FixtureShape {
  int symptomsPerPage = 2;
  int symptomPages = 24;  // pages 7 and later; sub-chapter k opens page k + 2
};

// Lines of the questionnaire: every page has a text row before its items or symptoms, so
// item and symptom rows start at 2. Symptom n reads "Symptome n".
inline std::vector<std::string> FixtureLines(FixtureShape shape = {}) {
  std::vector<std::string> lines = {"P Questionnaire de test", "Ligne de titre 1",
                                    "Ligne de titre 2"};
  lines.push_back("P Chapitres");
  lines.push_back("Choisissez un chapitre");
  for (int c = 1; c <= 4; ++c)
    lines.push_back(ItemLine('C', "Chapitre " + std::to_string(c), c + 2));
  for (int c = 1; c <= 4; ++c) {
    lines.push_back("P Chapitre " + std::to_string(c));
    lines.push_back("Choisissez un sous-chapitre");
    for (int k = 5 + (c - 1) * 6; k < 11 + (c - 1) * 6; ++k) {
      lines.push_back(ItemLine('M', "Sous-chapitre " + std::to_string(k), k + 2));
    }
  }
  int symptom = 0;
  for (int p = 7; p < 7 + shape.symptomPages; ++p) {
    lines.push_back("P Page " + std::to_string(p));
    lines.push_back("Notez les symptomes");
    for (int s = 0; s < shape.symptomsPerPage; ++s) {
      lines.push_back(SymptomLine("Symptome " + std::to_string(++symptom)));
    }
  }
  lines.push_back("Fin");
  return lines;
}

// Writes the lines as a DOS text file (CR LF).
inline void WriteDosFile(const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteFile(name, bytes);
}

// An index entry: the word padded to column 26, 'S' in column 27, the number in 28 to 30.
inline std::string IndexLine(const std::string& word, int symptom) {
  std::string number = std::to_string(symptom);
  return PadTo(word, 26) + "S" + std::string(3 - number.size(), ' ') + number;
}

}  // namespace lisdor::test
