#pragma once
// The explanation of a compared case as lisdor-tool compare --explain prints it: French text
// after the case text, or an "explain" object in the JSON of the comparison.

#include <cstdio>
#include <istream>
#include <string>

#include "analysis/compare_case.h"
#include "analysis/explain.h"
#include "analysis/results_text.h"
#include "questionnaire/questionnaire.h"

namespace lisdor::tool {

// The explanation of the current case after CompareAnswers (its answers and its matches),
// on the data loaded by the tool.
Explanation ExplainComparedCase(const CaseSummary& summary);

// UTF-8 lines: the candidates with their agreements and contradictions, then the symptoms to
// examine with the candidates' grades.
std::string ExplanationText(const Explanation& e, const Questionnaire& q, const RemedyName& nameOf);

// {"leads": b, "candidates": [{"remedy": n, "name": "...", "lead": b, "agree": [{"symptom": s,
// "patient": p, "remedy": g}, ...], "contrary": [...]}, ...], "ask": [{"symptom": s,
// "text": "...", "grades": [g or null, ...]}, ...]}
std::string ExplanationJson(const Explanation& e, const Questionnaire& q, const RemedyName& nameOf);

// The JSON of a comparison with its explanation as the member "explain".
std::string ExplainedSummaryJson(const CaseSummary& summary, const Explanation& e,
                                 const RemedyName& nameOf);

// The whole output of compare --answers S --explain: the case text and the explanation as
// text, or the JSON line with its explanation.
std::string ExplainedOutput(const CaseSummary& summary, const CaseText& text, bool json);

}  // namespace lisdor::tool
