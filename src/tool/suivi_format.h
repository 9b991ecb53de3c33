#pragma once
// The follow-up file as text for the tool: the lists of patients and of one patient's
// consultations, one consultation whole, and the JSON export read back for an import. The
// texts go out in UTF-8. Does no file access.

#include <string>
#include <string_view>
#include <vector>

#include "followup/consultation.h"
#include "followup/followup_store.h"

namespace lisdor::tool {

// One line per patient: key, whole name, date of birth, count and date of the last one.
std::string FollowedPatientsList(const std::vector<FollowedPatient>& patients);
// One line per consultation, newest first: number, date, remedy given, posology, first line
// of the notes.
std::string ConsultationsList(const std::vector<ConsultationLine>& lines);
// A consultation whole: the patient, the date, the remedy given, the notes, the remedies shown.
std::string ConsultationText(const FollowedPatient& patient, const Consultation& c);

// {"patients": [...]}: each patient with its consultations, oldest first, the answers as the
// 278 characters of compare with the questionnaire edition they were given in. The store's numbers are left out, so that the export of an
// import is the export itself.
std::string FollowUpJson(const std::vector<ImportedPatient>& all);

// Reads that export. On a fault returns false with the French reason, naming the patient and
// the consultation by their place and line.
bool ReadFollowUpJson(std::string_view text, std::vector<ImportedPatient>& all, std::string& error);

}  // namespace lisdor::tool
