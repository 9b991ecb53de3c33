#pragma once
// The results page of the case text: the ten probable remedies with their grade and
// uncertainty, or the notice that none resembles enough. Writes text only.

#include <functional>
#include <string>

#include "analysis/case_text.h"
#include "analysis/comparison.h"
#include "questionnaire/case_state.h"

namespace lisdor {

// The 20-character name of remedy n.
using RemedyName = std::function<PatientName(int n)>;

// The grade field (14 characters) and the uncertainty field (11 characters) of a chance p.
std::string GradeField(double chance);
std::string UncertaintyField(double chance);

// Writes lines 23..43 (or only 32 and 33 when the best chance is above 40); other lines keep
// what they held.
void WriteResultsText(const RemedyMatches& matches, const RemedyName& nameOf, CaseText& text);

// The line of the case text that WriteResultsText gives result i (0..9), or 0 when the
// results are not listed (no remedy resembles enough).
int ResultLine(const RemedyMatches& matches, int i);

// The name of remedy n from the materia-medica file in memory.
PatientName MmhRemedyName(int n);

}  // namespace lisdor
