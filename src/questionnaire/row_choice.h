#pragma once
// The chosen row and the first row shown of a list of rows of which some can be chosen (a
// symptom's row) and some cannot (a heading, a blank): the moves by line and by page that
// the lists of symptoms share. Does no input and no drawing.

#include <cstdint>
#include <span>

namespace lisdor {

struct RowChoice {
  int selected = -1;  // -1 when no row can be chosen
  int top = 0;
  bool operator==(const RowChoice&) const = default;
};

// symptoms[i] is row i's symptom, 0 for a row that cannot be chosen; visible rows show.
// The first row that can be chosen, shown from the top.
RowChoice FirstChoice(std::span<const int16_t> symptoms, int visible);
// Down and Up: to the next or previous row that can be chosen, if any; scrolls to show it.
// When no row can be chosen, they scroll the rows by one.
RowChoice ChoiceDown(std::span<const int16_t> symptoms, RowChoice p, int visible);
RowChoice ChoiceUp(std::span<const int16_t> symptoms, RowChoice p, int visible);
// Page down and up: visible rows on or back (the last page is full when it can be), the
// first row that can be chosen from the new top then (or the last before it).
RowChoice ChoicePageDown(std::span<const int16_t> symptoms, RowChoice p, int visible);
RowChoice ChoicePageUp(std::span<const int16_t> symptoms, RowChoice p, int visible);

}  // namespace lisdor
