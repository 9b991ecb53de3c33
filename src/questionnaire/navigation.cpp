/*
 * Works out moves and reachability from the loaded model, which it leaves unchanged. The item
 * checks build on one another: a symptom is reachable through its sub-chapter, and that through
 * its main chapter. The index moves take a position by value and return the new one, while
 * RequestSymptomPage writes its request into the navigation state.
 */
#include "questionnaire/navigation.h"

#include "platform/cp850.h"
#include "questionnaire/index_loader.h"

namespace lisdor {

int NextWrapped(int current, int first, int last) {
  // A current of 0, meaning no item yet, falls outside the range: in 5..9 it gives 5 here and 9 in
  // PreviousWrapped.
  return current >= last || current < first ? first : current + 1;
}

int PreviousWrapped(int current, int first, int last) {
  return current <= first || current > last ? last : current - 1;
}

namespace {

const QuestionPage* TargetOf(const Questionnaire& q, int item) {
  if (item < 1 || item > kChapterItems) return nullptr;
  const int page = q.items[item].targetPage;
  // The loader accepts any target up to 99, so it is compared with pageCount before it indexes the
  // page table.
  if (page < 1 || page > q.pageCount) return nullptr;
  return &q.pages[page];
}

}  // namespace

bool OpensChapterPage(const Questionnaire& q, int item) {
  const QuestionPage* page = item <= 4 ? TargetOf(q, item) : nullptr;
  // The loader sets a page's kind before it finds the items, so the kind alone does not prove that
  // the page holds one.
  return page != nullptr && page->kind == PageKind::Chapter && page->firstItem != 0;
}

bool OpensSymptomPage(const Questionnaire& q, int item) {
  const QuestionPage* page = item >= 5 ? TargetOf(q, item) : nullptr;
  return page != nullptr && page->kind == PageKind::Symptom && page->firstSymptom != 0;
}

bool ReachableSubChapter(const Questionnaire& q, int item) {
  if (!OpensSymptomPage(q, item)) return false;
  const int parent = q.items[item].parent;
  return parent != 0 && OpensChapterPage(q, parent);
}

bool ReachableSymptom(const Questionnaire& q, int symptom) {
  // The range test comes first because it guards the table access after it.
  return symptom >= 1 && symptom <= q.symptomCount &&
         ReachableSubChapter(q, q.symptoms[symptom].item);
}

void RequestSymptomPage(const Questionnaire& q, NavigationState& nav, int sub, int symptom) {
  nav.pendingSubChapter = static_cast<uint8_t>(sub);
  // sub indexes the table unchecked, so it must be a valid item number. If its parent is already
  // current, pendingChapter keeps its earlier value.
  const uint8_t parent = q.items[sub].parent;
  if (parent != nav.currentChapter) nav.pendingChapter = parent;
  nav.pendingSymptom = static_cast<int16_t>(symptom);
}

bool IsBlankEntry(const SymptomIndex& index, int entry) {
  if (entry < 1 || entry > index.count) return true;
  const std::string& text = index.entries[entry].text;
  return text.empty() || text[0] == ' ';
}

namespace {

// Moves the selection forward past blank entries, stopping at the last entry.
int SkipBlanksForward(const SymptomIndex& index, int selected) {
  while (selected < index.count && IsBlankEntry(index, selected)) ++selected;
  return selected;
}

}  // namespace

IndexPosition IndexLineDown(const SymptomIndex& index, IndexPosition p, int rows) {
  const int step = rows - 1;
  // The step comes before the blank test, so the selection leaves its entry even when that entry
  // is not blank.
  do {
    if (p.selected < index.count) ++p.selected;
  } while (p.selected < index.count && IsBlankEntry(index, p.selected));
  // With 22 rows and top 1, entry 22 still fits; selecting 23 moves top to 2.
  if (p.selected > p.top + step) p.top = p.selected - step;
  return p;
}

IndexPosition IndexLineUp(const SymptomIndex& index, IndexPosition p) {
  do {
    if (p.selected > 1) --p.selected;
  } while (p.selected > 1 && IsBlankEntry(index, p.selected));
  if (p.selected < p.top) p.top = p.selected;
  return p;
}

IndexPosition IndexPageDown(const SymptomIndex& index, IndexPosition p, int rows) {
  const int step = rows - 1;
  p.top += step;
  // Keeps the last page full: with 100 entries and 22 rows, top 90 would become 111 and is set to
  // 79, with entry 89 selected.
  if (p.top + step > index.count) p.top = index.count - step;
  p.selected = p.top + step / 2;
  // A list shorter than the screen gives a top below 1: 10 entries on 22 rows give -11.
  if (p.top < 1) {
    p.top = 1;
    p.selected = 1;
  }
  p.selected = SkipBlanksForward(index, p.selected);
  return p;
}

IndexPosition IndexPageUp(const SymptomIndex& index, IndexPosition p, int rows) {
  p.top -= rows - 1;
  if (p.top < 1) p.top = 1;
  p.selected = SkipBlanksForward(index, p.top);
  return p;
}

std::optional<IndexPosition> IndexTypedJump(const SymptomIndex& index, std::string_view typed) {
  if (typed.empty()) return std::nullopt;
  if (typed.size() == 1) {
    const int start = LetterStart(index, typed[0]);
    return IndexPosition{start, start};
  }
  const std::string folded = FoldCp850(typed);
  for (int n = 1; n <= index.count; ++n) {
    if (!IsBlankEntry(index, n) && FoldCp850(index.entries[n].text).starts_with(folded)) {
      // The match becomes the first row shown as well as the selection.
      return IndexPosition{n, n};
    }
  }
  return std::nullopt;
}

}  // namespace lisdor
