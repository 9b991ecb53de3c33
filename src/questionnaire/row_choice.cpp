/*
 * Moves a selection through rows of which some cannot be chosen. Each move looks for a row with a
 * nonzero symptom, then Shown adjusts top so that this row is visible. A selected of -1 means that
 * no row can be chosen, and the line moves then only scroll.
 */
#include "questionnaire/row_choice.h"

#include <algorithm>

namespace lisdor {

namespace {

bool Choosable(std::span<const int16_t> symptoms, int i) {
  return i >= 0 && i < static_cast<int>(symptoms.size()) && symptoms[static_cast<size_t>(i)] != 0;
}

// Scrolls so that the chosen row is shown.
RowChoice Shown(RowChoice p, int visible) {
  if (p.selected >= 0 && p.selected < p.top) p.top = p.selected;
  // With 10 visible rows and top 0, choosing row 12 sets top to 3, which makes it the last row
  // shown.
  if (p.selected >= p.top + visible) p.top = p.selected - visible + 1;
  return p;
}

// The first row that can be chosen from from on, else the last one before it, else -1.
int ChoosableFrom(std::span<const int16_t> symptoms, int from) {
  const int count = static_cast<int>(symptoms.size());
  for (int i = from; i < count; ++i) {
    if (Choosable(symptoms, i)) return i;
  }
  // The backward search starts just before from, or at the last row if from lies past the end.
  for (int i = std::min(from, count) - 1; i >= 0; --i) {
    if (Choosable(symptoms, i)) return i;
  }
  return -1;
}

}  // namespace

RowChoice FirstChoice(std::span<const int16_t> symptoms, int visible) {
  return Shown({ChoosableFrom(symptoms, 0), 0}, visible);
}

RowChoice ChoiceDown(std::span<const int16_t> symptoms, RowChoice p, int visible) {
  if (p.selected < 0) {
    // Nothing to choose: the rows are read, one more shown below.
    p.top = std::min(p.top + 1, std::max(static_cast<int>(symptoms.size()) - visible, 0));
    return p;
  }
  for (int i = p.selected + 1; i < static_cast<int>(symptoms.size()); ++i) {
    if (Choosable(symptoms, i)) return Shown({i, p.top}, visible);
  }
  // No row further down can be chosen, so selection and scroll both stay as they were.
  return p;
}

RowChoice ChoiceUp(std::span<const int16_t> symptoms, RowChoice p, int visible) {
  if (p.selected < 0) {
    p.top = std::max(p.top - 1, 0);
    return p;
  }
  for (int i = p.selected - 1; i >= 0; --i) {
    if (Choosable(symptoms, i)) return Shown({i, p.top}, visible);
  }
  return p;
}

RowChoice ChoicePageDown(std::span<const int16_t> symptoms, RowChoice p, int visible) {
  // The top of the last full page, or 0 when all rows fit: 30 rows with 10 visible give 20.
  const int last = std::max(static_cast<int>(symptoms.size()) - visible, 0);
  const int top = std::min(p.top + visible, last);
  // Shown can still change top: if the only row to choose lies above the new page, the list
  // scrolls back to it.
  return Shown({ChoosableFrom(symptoms, top), top}, visible);
}

RowChoice ChoicePageUp(std::span<const int16_t> symptoms, RowChoice p, int visible) {
  const int top = std::max(p.top - visible, 0);
  return Shown({ChoosableFrom(symptoms, top), top}, visible);
}

}  // namespace lisdor
