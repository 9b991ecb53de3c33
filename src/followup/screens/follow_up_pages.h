#pragma once
// The pages of the follow-up windows as code page 850 lines of at most width characters:
// one consultation whole, and what changed since the consultation before it.

#include <string>
#include <vector>

#include "followup/consultation.h"
#include "questionnaire/questionnaire.h"

namespace lisdor {

// The patient, the date, the remedy given, the notes (wrapped), then the remedies of that
// day as its results page showed them.
std::vector<std::string> ConsultationPageLines(const Questionnaire& q, const FollowedPatient& p,
                                               const Consultation& c, int width);

// The symptoms graded higher, lower, newly and no longer, each with both grades, then the
// first remedies of both days side by side.
std::vector<std::string> ChangesPageLines(const Questionnaire& q, const Consultation& before,
                                          const Consultation& after, int width);

}  // namespace lisdor
