#pragma once
// Reads the alphabetical index file into the symptom index: entry texts, symptom numbers and
// the entry each letter opens at. Reports lines in error; shows nothing.

#include <optional>
#include <string>
#include <vector>

#include "questionnaire/load_report.h"
#include "questionnaire/questionnaire.h"

namespace lisdor {

inline constexpr size_t kIndexLineWidth = 30;

// The symptom number of an index line: 'S' in column 27, then columns 28 to 30 holding a
// decimal number with leading blanks allowed and nothing after the digits. Nothing when the
// line is in error. Not to be called for a line that starts with a blank.
std::optional<int16_t> IndexLineSymptom(std::string_view line);

// Fills index from the lines of an index file: at most 1300 are kept, each cut to 30 bytes
// (an empty line becomes one blank); lines in error go to reportLine and keep symptom 0;
// trailing blank lines are dropped and the letter starts are built. index is emptied first.
void BuildSymptomIndex(SymptomIndex& index, const std::vector<std::string>& fileLines,
                       const IndexLineReport& reportLine);

// Reads INDEX-fr.Txt of the current folder into index. A file that cannot be opened is
// reported to reportMissing and leaves the index empty.
void ReadSymptomIndexFile(SymptomIndex& index, const MissingFileReport& reportMissing,
                          const IndexLineReport& reportLine);

// Sets letterStart from the entries: each letter opens at its first entry, a letter without
// entries at the first entry of the next letter present, or at the last entry.
void BuildLetterStart(SymptomIndex& index);

// The entry the list opens at for a typed letter ('a'..'z' count as 'A'..'Z'); 1 for any
// other character.
int LetterStart(const SymptomIndex& index, char letter);

}  // namespace lisdor
