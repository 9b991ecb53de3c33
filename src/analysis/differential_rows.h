#pragma once
// The rows of the differential of a case as the window shows them (code page 850): a heading
// with the candidates' names abbreviated to their columns, the case's answered symptoms with
// the patient's and each candidate's grade (contradictions marked), then the symptoms to
// examine with the candidates' grades. Text only.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/explain.h"
#include "analysis/results_text.h"
#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"

namespace lisdor {

inline constexpr int kPatientColumn = 5;    // " Pat.", the grade under its "t"
inline constexpr int kCandidateColumn = 7;  // a blank, six characters of name

struct DifferentialRow {
  std::string text;
  int16_t symptom = 0;  // 0: a row that cannot be chosen (blank, section heading)
};

struct DifferentialRows {
  std::string heading;
  std::vector<DifferentialRow> rows;
};

// The name (20 characters, trailing blanks) in at most width characters: whole when it fits,
// else the first letters of its first word, a hyphen and the initial of its second
// ("Nat-m."), or the first letters and a full stop for one word ("Pulsa.").
std::string AbbreviatedName(const PatientName& name, int width);

// The rows for a window width columns wide. The answered symptoms (answers as given) come
// strongest first, in symptom order within a grade; after the symptoms to examine, each
// column head with the remedy's whole name.
DifferentialRows BuildDifferentialRows(const Explanation& e, const CaseProfile& answers,
                                       const Questionnaire& q, const RemedyName& nameOf, int width);

// The chosen row and the first row shown of a list of rows, visible of them on the screen.
struct DifferentialPosition {
  int selected = -1;  // -1 when no row can be chosen
  int top = 0;
  bool operator==(const DifferentialPosition&) const = default;
};

// The first row that can be chosen, shown from the top.
DifferentialPosition FirstPosition(const DifferentialRows& rows, int visible);
// Down and Up: to the next or previous row that can be chosen, if any; scrolls to show it.
DifferentialPosition RowDown(const DifferentialRows& rows, DifferentialPosition p, int visible);
DifferentialPosition RowUp(const DifferentialRows& rows, DifferentialPosition p, int visible);
// Page down and up: visible rows on or back (the last page is full when it can be), the first
// row that can be chosen from the new top then (or the last before it).
DifferentialPosition PageDown(const DifferentialRows& rows, DifferentialPosition p, int visible);
DifferentialPosition PageUp(const DifferentialRows& rows, DifferentialPosition p, int visible);

}  // namespace lisdor
