#pragma once
// The description page of the case text: how many symptoms were described, the strongest of
// them in the questionnaire's words, and the warnings on a thin description. Writes text only.

#include "analysis/case_text.h"
#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"
#include "questionnaire/symptom_text.h"

namespace lisdor {

inline constexpr int kMaxListedSymptoms = 15;

// The described count K: symptoms 1..symptomCount answered above 0.
int DescribedCount(const Questionnaire& q, const CaseProfile& answers);

// The symptoms 1..symptomCount answered 0: noted absent.
int AbsentCount(const Questionnaire& q, const CaseProfile& answers);

// Clears all 44 lines, writes the description of the answers on lines 1..22 and returns K.
// With K > 0, line 3 also names the answers of 0 ("suivants (et 8 notés absents) :").
// K of 1 or 2 gets the long warning; a larger K with fewer than 11 answers after the answer
// rules (too few to be compared) gets a short one below the dashes, by line 20.
int WriteCaseDescription(const Questionnaire& q, const CaseProfile& answers, CaseText& text);

}  // namespace lisdor
