/*
 * Turns the lines of the index file into numbered entries and a table of where each letter opens.
 * ReadSymptomIndexFile gathers the lines and closes the file before BuildSymptomIndex parses them,
 * and the letter table comes last because it depends on the final count. LetterStart then answers
 * from that table without searching the entries.
 */
#include "questionnaire/index_loader.h"

#include "platform/dos_result.h"
#include "platform/text_file.h"

namespace lisdor {

namespace {

// The first byte of an entry, upper-cased for a..z only (accented letters sort after Z).
uint8_t FirstLetter(const IndexEntry& entry) {
  const auto c = static_cast<uint8_t>(entry.text.empty() ? ' ' : entry.text[0]);
  return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c;
}

bool StartsBlank(const std::string& text) {
  return text.empty() || text[0] == ' ';
}

}  // namespace

std::optional<int16_t> IndexLineSymptom(std::string_view line) {
  // A line of exactly 27 bytes passes this test, gets an empty number and is rejected below.
  if (line.size() < 27 || line[26] != 'S') return std::nullopt;
  const std::string_view number = line.substr(27, 3);
  size_t pos = 0;
  while (pos < number.size() && number[pos] == ' ') ++pos;
  if (pos == number.size()) return std::nullopt;  // no digit at all
  int value = 0;
  for (; pos < number.size(); ++pos) {
    const char c = number[pos];
    if (c < '0' || c > '9') return std::nullopt;  // signs, blanks or anything after the digits
    value = value * 10 + (c - '0');
  }
  // Three digits at most give 999, which fits int16_t. "S 42" gives 42.
  return static_cast<int16_t>(value);
}

// One cursor moves forward through all the letters, so the entries must be in letter order. With
// entries A, A, C the starts are A=1, B=3, C=3, and D to Z stay at 3, the last entry. Continuation
// lines sort below 'A' and are passed over.
void BuildLetterStart(SymptomIndex& index) {
  int cursor = 1;
  for (int letter = 'A'; letter <= 'Z'; ++letter) {
    while (cursor < index.count && FirstLetter(index.entries[cursor]) < letter) ++cursor;
    index.letterStart[letter - 'A'] = static_cast<uint16_t>(cursor);
  }
}

int LetterStart(const SymptomIndex& index, char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return 1;
  return index.letterStart[letter - 'A'];
}

void BuildSymptomIndex(SymptomIndex& index, const std::vector<std::string>& fileLines,
                       const IndexLineReport& reportLine) {
  ClearSymptomIndex(index);
  int count = 0;
  for (const std::string& fileLine : fileLines) {
    if (count == kMaxIndexEntries) break;  // later lines are ignored
    // Entries count from 1, hence the increment before use.
    IndexEntry& entry = index.entries[++count];
    entry.text = fileLine.substr(0, kIndexLineWidth);
    if (entry.text.empty()) entry.text.assign(1, ' ');
    entry.symptomNo = 0;
    // Tested before the symptom number is parsed, so these lines keep symptom 0 without being
    // reported.
    if (StartsBlank(entry.text)) continue;  // blank or continuation line
    if (const std::optional<int16_t> symptom = IndexLineSymptom(entry.text)) {
      entry.symptomNo = *symptom;
    } else {
      reportLine(entry.text);
    }
  }
  // Blank lines at the end are not part of the list; one entry always stays.
  while (count > 1 && StartsBlank(index.entries[count].text)) {
    // Swapping with a new string empties the dropped entry and lets go of its text.
    std::string().swap(index.entries[count].text);
    --count;
  }
  index.count = static_cast<uint16_t>(count);
  BuildLetterStart(index);
}

void ReadSymptomIndexFile(SymptomIndex& index, const MissingFileReport& reportMissing,
                          const IndexLineReport& reportLine) {
  std::vector<std::string> lines;
  TextReader reader;
  if (reader.Open(kIndexFileName) != kDosOk) {
    ClearSymptomIndex(index);
    reportMissing(kIndexFileName);
    return;
  }
  std::string line;
  // The count is tested first, so no line is read once the list is full.
  while (lines.size() < kMaxIndexEntries && reader.ReadLine(line, kIndexLineWidth)) {
    lines.push_back(line);
  }
  reader.Close();
  BuildSymptomIndex(index, lines, reportLine);
}

}  // namespace lisdor
