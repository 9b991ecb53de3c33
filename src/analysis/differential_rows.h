#pragma once
// The rows of the differential of a case as the window shows them (code page 850): a heading
// with the candidates' names abbreviated to their columns, the case's answered symptoms with
// the patient's and each candidate's grade (agreements marked "+", contradictions "!"), a
// legend of the marks, then the symptoms to examine with the candidates' grades (the highest
// marked with an arrow up, the lowest with an arrow down), and the columns' whole names.
// Text only.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/explain.h"
#include "analysis/results_text.h"
#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"
#include "questionnaire/row_choice.h"

namespace lisdor {

inline constexpr int kPatientColumn = 5;    // " Pat.", the grade under its "t"
inline constexpr int kCandidateColumn = 7;  // a blank, six characters of name

struct DifferentialRow {
  std::string text;
  int16_t symptom = 0;  // 0: a row that is no symptom's
  int8_t column = -1;   // a column's remedy row (its whole name): the column, from 0
};

struct DifferentialRows {
  std::string heading;
  std::vector<DifferentialRow> rows;
};

// A remedy's name (20 characters) without its trailing blanks: its whole name.
std::string TrimmedName(const PatientName& name);

// The name (20 characters, trailing blanks) in at most width characters: whole when it fits,
// else the first letters of its first word, a hyphen and the initial of its second
// ("Nat-m."), or the first letters and a full stop for one word ("Pulsa.").
std::string AbbreviatedName(const PatientName& name, int width);

// The rows for a window width columns wide. The answered symptoms (answers as given) come
// strongest first, in symptom order within a grade; after the symptoms to examine, each
// column head with the remedy's whole name.
DifferentialRows BuildDifferentialRows(const Explanation& e, const CaseProfile& answers,
                                       const Questionnaire& q, const RemedyName& nameOf, int width);

// The chosen row and the first row shown of the rows, visible of them on the screen, moved as
// every list of symptoms moves (questionnaire/row_choice.h).
using DifferentialPosition = RowChoice;

// What each row holds for a choice: its symptom, -(column + 1) for a column's remedy row, 0
// for a row that cannot be chosen.
std::vector<int16_t> RowSymptoms(const DifferentialRows& rows);

// The moves of row_choice.h over the rows.
DifferentialPosition FirstPosition(const DifferentialRows& rows, int visible);
DifferentialPosition RowDown(const DifferentialRows& rows, DifferentialPosition p, int visible);
DifferentialPosition RowUp(const DifferentialRows& rows, DifferentialPosition p, int visible);
DifferentialPosition PageDown(const DifferentialRows& rows, DifferentialPosition p, int visible);
DifferentialPosition PageUp(const DifferentialRows& rows, DifferentialPosition p, int visible);

}  // namespace lisdor
