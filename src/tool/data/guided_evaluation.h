#pragma once
// How well guided case-taking finds a great remedy: each polychrest's keynotes (grades of 7
// or more) entered as a case, its own profile answering the symptoms to examine round after
// round, beside the same number of symptoms asked in questionnaire order.

#include <array>
#include <string>
#include <vector>

#include "tool/data/evaluate.h"

namespace lisdor::data {

inline constexpr int kGuidedRounds = 3;

struct GuidedEvaluation {
  int cases = 0;
  // [round]: how many polychrests come first after that many rounds (0..3).
  std::array<int, kGuidedRounds + 1> guided{};
  std::array<int, kGuidedRounds + 1> ordered{};
};

// The case a remedy's keynotes make: its grades of 7 or more, nothing else answered (not even
// its 0s, which KeynoteCase keeps).
CaseProfile KeynotesOnlyCase(const CaseProfile& profile);

// The rounds for the given remedies (numbers 1..398 of the data). Each round asks up to eight
// symptoms and answers each with the remedy's grade, 0 where its profile has none.
GuidedEvaluation EvaluateGuided(const EvaluationData& data, const std::vector<int>& remedies);

// The polychrests of the remedy sources in sourceDir ("* Name" blocks) as remedy numbers of
// the data; empty when the sources cannot be read.
std::vector<int> SourcePolychrests(const std::string& sourceDir, const EvaluationData& data);

// The line of evaluate for the remedies so described: "prise de cas guidée, <remedies> (n) :
// premier après 0, 1, 2, 3 tours : a, b, c, d ; dans l'ordre du questionnaire : e, f, g, h".
std::string GuidedSummaryLine(const GuidedEvaluation& g, const std::string& remedies);

// The line of lisdor-tool evaluate: the polychrests of dataDir/source, or (without sources)
// the remedies of 40 graded symptoms or more, then the figures.
void PrintGuidedEvaluation(const std::string& dataDir, const EvaluationData& data);

}  // namespace lisdor::data
