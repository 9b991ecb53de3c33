#pragma once
// A consultation beside the case analysis: the remedies of a comparison as the results page
// shows them, to be stored; the case text of a stored consultation (its description from its
// answers, its results page from the remedies shown that day, so that a later edition of the
// data changes no history); its printout. Writes text only.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/case_text.h"
#include "analysis/comparison.h"
#include "analysis/print_text.h"
#include "analysis/results_text.h"
#include "followup/consultation.h"
#include "questionnaire/questionnaire.h"

namespace lisdor {

// The ten remedies as the results page shows them, names, grades and uncertainties trimmed;
// none when the page says that no remedy resembles enough.
std::vector<ShownRemedy> ShownRemedies(const RemedyMatches& matches, const RemedyName& nameOf);

// The consultation's answers as this edition of the questionnaire reads them: those to lines
// whose question changed since its edition withdrawn.
CaseProfile CurrentAnswers(const Consultation& c);

// The case text of the consultation: lines 1..22 its description (of its current answers),
// 23..44 its results page.
void WriteConsultationCaseText(const Questionnaire& q, const Consultation& c, CaseText& text);

// The lines that open a consultation's printout, code page 850: the patient, the date, the
// remedy given with its potency and posology, the notes.
std::vector<std::string> ConsultationHeadLines(const FollowedPatient& p, const Consultation& c);

// The printout after its opening line: the heading, the consultation's head lines, then the
// case's description and results pages as the case's printout gives them.
std::string ConsultationPrintout(const FollowedPatient& p, const Consultation& c,
                                 const CaseText& text, std::string_view heading,
                                 PrintAccents accents);

// "dd/mm/yyyy" of a "YYYY-MM-DD" date of birth, and back ("" when not a valid date).
std::string BirthDateShown(std::string_view isoDate);
std::string BirthDateFromShown(std::string_view shown);

}  // namespace lisdor
