#pragma once
// The stored records of a records image as text, and back: one line each for a reader, the
// JSON and CSV exports, and the JSON export read back as records to import. The working
// record is never part of them. Does no file access.

#include <string>
#include <string_view>
#include <vector>

#include "questionnaire/questionnaire.h"
#include "records/dossier_image.h"
#include "records/record_import.h"

namespace lisdor::tool {

// A patient's name as typed: UTF-8, without its '.' filler.
std::string PatientNameText(const PatientName& name);

// One line per stored record: the name in 20 columns, the date and time as the records list
// shows them, the number of answered symptoms.
std::string RecordsList(const DossierImage& image);

// {"edition": E, "records": [...]}: the questionnaire edition of the answers, then one record
// a line: "name" as typed (UTF-8, without the '.' filler), "stamp" as ISO 8601 local time
// (left out when its fields make no date), "answers" from symptom number to grade (answered
// ones; a damaged answer is not answered).
std::string RecordsJson(const DossierImage& image);

// A header line "name,stamp,1,...,278,edition", a second one "nom,date," then each symptom's
// wording (empty beyond the questionnaire's symptoms, or all empty without a questionnaire)
// and "édition du questionnaire", then one row per record, a grade per symptom column (empty
// when not answered) and the questionnaire edition of the answers. A name beginning with
// = + - or @ is written '<name>, quoted, so that no spreadsheet runs it as a formula.
std::string RecordsCsv(const DossierImage& image, const Questionnaire* q);

// Reads the JSON export. A record may leave out "stamp" (it then gets now). The export's
// questionnaire edition goes to *edition (an export that names none: kUnrecordedEdition).
// On a fault returns false with the French reason, naming the record by its place and line.
bool ReadRecordsJson(std::string_view text, std::vector<IncomingRecord>& records,
                     std::string& error, int* edition = nullptr);

}  // namespace lisdor::tool
