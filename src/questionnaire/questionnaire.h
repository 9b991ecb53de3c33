#pragma once
// The questionnaire model: lines, pages, chapter items, symptom references and the index,
// filled once by the loaders and read by every screen. Does no input and no drawing.
// Tables are numbered from 1 as in the file; element 0 of each array is unused.

#include <array>
#include <cstdint>
#include <string>

namespace lisdor {

inline constexpr int kMaxQuestionLines = 630;
inline constexpr int kMaxPages = 30;
inline constexpr int kChapterItems = 28;
inline constexpr int kMaxSymptoms = 278;
inline constexpr int kMaxIndexEntries = 1300;

enum class PageKind : uint8_t { Title = 0, Chapter = 1, Symptom = 2 };

struct QuestionLine {
  std::string text;  // code page 850, 1..76 bytes; an empty file line is three blanks
  uint16_t symptomNo = 0;
};

struct QuestionPage {
  uint16_t headerLine = 0;
  uint16_t firstLine = 0;
  uint16_t lastLine = 0;
  PageKind kind = PageKind::Title;
  uint8_t firstItem = 0, lastItem = 0;         // chapter page
  uint16_t firstSymptom = 0, lastSymptom = 0;  // symptom page
};

struct ChapterItem {
  uint8_t parent = 0;  // main chapter 1..4 for items 5..28, else 0
  uint8_t page = 0;
  uint8_t row = 0;
  uint8_t targetPage = 0;
};

struct SymptomRef {
  uint8_t item = 0;  // sub-chapter 5..28, or 0
  uint8_t page = 0;
  uint8_t row = 0;
};

struct IndexEntry {
  std::string text;  // code page 850, 1..30 bytes; a blank line is one blank
  int16_t symptomNo = 0;
};

struct SymptomIndex {
  std::array<IndexEntry, kMaxIndexEntries + 1> entries{};
  uint16_t count = 0;
  std::array<uint16_t, 26> letterStart{};  // 'A'..'Z'
};

struct Questionnaire {
  std::array<QuestionLine, kMaxQuestionLines + 1> lines{};
  std::array<QuestionPage, kMaxPages + 1> pages{};
  std::array<ChapterItem, kChapterItems + 1> items{};
  std::array<SymptomRef, kMaxSymptoms + 1> symptoms{};
  uint8_t pageCount = 0;
  uint16_t lineCount = 0;
  uint16_t symptomCount = 0;
  SymptomIndex index;
};

// The one questionnaire of the program.
Questionnaire& TheQuestionnaire();

// Releases the line texts and the index (shutdown).
void FreeQuestionnaire(Questionnaire& q);
// Releases the line texts and empties pages, items and symptoms; the index stays.
void ClearQuestionLines(Questionnaire& q);
// Releases the entry texts and empties the index.
void ClearSymptomIndex(SymptomIndex& index);

}  // namespace lisdor
