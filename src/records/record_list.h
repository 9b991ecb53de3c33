#pragma once
// The moves of a records list over a records state: line, page, initial letter and deleting
// the highlighted record, and the text of one row. Keeps listTop and listCurrent in step;
// does no input and no drawing.

#include <string>

#include "records/dossier_file.h"

namespace lisdor {

// The rows of records a list shows on an 80 x 25 screen; the moves take the rows shown, so
// that the highlight stays on a row the list draws (a page moves rows - 1 records).
inline constexpr int kListRows = 22;
inline constexpr int kListWidth = 36;

void ListStart(RecordsState& f);  // both at record 1
void ListLineDown(RecordsState& f, int rows = kListRows);
void ListLineUp(RecordsState& f);
void ListPageDown(RecordsState& f, int rows = kListRows);
void ListPageUp(RecordsState& f, int rows = kListRows);
// Jumps to the first record of the letter (either case), from the letter index.
void ListJumpToLetter(RecordsState& f, char letter);
// The jump for letters typed in a row: one letter as ListJumpToLetter; more to the first
// record whose name begins with them, case and accents aside. False, nothing moved, when no
// name begins with them.
bool ListJumpToTyped(RecordsState& f, std::string_view typed);
// Deletes the highlighted record and keeps the position within the list.
void ListDeleteCurrent(RecordsState& f);

// The question asked before record n is deleted, centred, CP850 for a message box:
// "Supprimer le dossier NOM du DATE ?", the name without its filler, the date as the list
// shows it without its padding blanks.
std::string DeleteQuestionText(const RecordsState& f, int n);

// Row text of record n: name, blank, date, " ." cut to 36 characters.
std::string ListRowText(const RecordsState& f, int n);

// The highlighted record's name (a first "." shown as "-") and unpacked answers.
void ChosenRecord(const RecordsState& f, PatientName& name, CaseProfile& answers);

}  // namespace lisdor
