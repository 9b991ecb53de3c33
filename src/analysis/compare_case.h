#pragma once
// The two steps that fill the case text for the summary: the description of the current
// case, then (when some symptom is described) the comparison with its results. Does no drawing.

#include "analysis/case_text.h"
#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"

namespace lisdor {

// Brings the answers up to date from the edit form, writes the description, returns K.
int DescribeCase(CaseState& c, const Questionnaire& q, CaseText& text);

// Compares the profile (not changed) and writes the results page; returns the ten matches.
RemedyMatches CompareCase(const CaseProfile& profile, const RemedyData& data,
                          const RemedyName& nameOf, CaseText& text);

// The whole text as the summary fills it: the description, then the comparison when K > 0.
struct CaseSummary {
  int described = 0;
  bool compared = false;
  RemedyMatches matches{};
};
CaseSummary FillCaseText(CaseState& c, const Questionnaire& q, const RemedyData& data,
                         const RemedyName& nameOf, CaseText& text);

}  // namespace lisdor
