#pragma once
// The moves of the questionnaire screens that depend only on the model: stepping through a
// page's items or symptoms with wrap-around, checking where an item leads, and the moves of
// the index list. Does no input and no drawing.

#include <optional>
#include <string_view>

#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"

namespace lisdor {

// The number after current in first..last, first after last (or outside the range).
int NextWrapped(int current, int first, int last);
// The number before current in first..last, last before first (or outside the range).
int PreviousWrapped(int current, int first, int last);

// True for a main chapter 1..4 whose target is a chapter page holding items.
bool OpensChapterPage(const Questionnaire& q, int item);
// True for a sub-chapter 5..28 whose target is a symptom page.
bool OpensSymptomPage(const Questionnaire& q, int item);
// True for a sub-chapter that opens a symptom page and stands on the page of its main
// chapter, which opens it: a jump to it can go through the three levels.
bool ReachableSubChapter(const Questionnaire& q, int item);
// True for a symptom 1..symptomCount whose sub-chapter is reachable.
bool ReachableSymptom(const Questionnaire& q, int symptom);

// Asks the levels for symptom on the page of sub-chapter sub: pending sub-chapter and
// symptom, and the pending main chapter when sub's parent is not the current chapter.
void RequestSymptomPage(const Questionnaire& q, NavigationState& nav, int sub, int symptom);

// The index list: the selected entry and the first entry shown, entries 1..count.
struct IndexPosition {
  int selected = 1;
  int top = 1;
  bool operator==(const IndexPosition&) const = default;
};

// The rows of entries the list shows on an 80 x 25 screen; each move below takes the rows
// shown, so that the selection stays on a row the list draws.
inline constexpr int kIndexListRows = 22;

// True when the entry is a blank or continuation line (or beyond the list).
bool IsBlankEntry(const SymptomIndex& index, int entry);
// Down: to the next entry that is not blank, stopping at the last; scrolls to keep it shown.
IndexPosition IndexLineDown(const SymptomIndex& index, IndexPosition p, int rows = kIndexListRows);
// Up: to the previous entry that is not blank, stopping at entry 1 even when it is blank.
IndexPosition IndexLineUp(const SymptomIndex& index, IndexPosition p);
// Page down: rows - 1 entries on (21 on 22 rows), the selection in the middle, past blank
// entries.
IndexPosition IndexPageDown(const SymptomIndex& index, IndexPosition p, int rows = kIndexListRows);
// Page up: rows - 1 entries back, the selection on the first row shown, past blank entries.
IndexPosition IndexPageUp(const SymptomIndex& index, IndexPosition p, int rows = kIndexListRows);

// The jump for letters typed in a row: one letter opens at its letter start, as a letter
// always has; more open at the first entry whose word begins with them, case and accents
// aside ("con" reaches "Consolation"). Nothing when no entry begins with them.
std::optional<IndexPosition> IndexTypedJump(const SymptomIndex& index, std::string_view typed);

}  // namespace lisdor
