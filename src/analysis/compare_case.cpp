/*
 * Chains description and comparison over one case: both read the profile that DescribeCase
 * refreshes from the edit form, so it must run before CompareCase.
 */
#include "analysis/compare_case.h"

#include "analysis/case_description.h"

namespace lisdor {

int DescribeCase(CaseState& c, const Questionnaire& q, CaseText& text) {
  TextToProfile(c);
  return WriteCaseDescription(q, c.profile, text);
}

RemedyMatches CompareCase(const CaseProfile& profile, const RemedyData& data,
                          const RemedyName& nameOf, CaseText& text) {
  const RemedyMatches matches = CompareProfile(profile, data);
  WriteResultsText(matches, nameOf, text);
  return matches;
}

CaseSummary FillCaseText(CaseState& c, const Questionnaire& q, const RemedyData& data,
                         const RemedyName& nameOf, CaseText& text) {
  CaseSummary summary;
  summary.described = DescribeCase(c, q, text);
  // With K = 0 the results lines stay blank, since the description cleared all 44, and matches
  // keeps its zero defaults.
  if (summary.described > 0) {
    summary.matches = CompareCase(c.profile, data, nameOf, text);
    summary.compared = true;
  }
  return summary;
}

}  // namespace lisdor
