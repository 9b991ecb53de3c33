#pragma once
// Two harder trials of the data than a remedy's own profile: a case of its keynotes only, and
// a noisy case with common complaints added, as a patient is often described.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "questionnaire/case_state.h"
#include "tool/data/evaluate.h"

namespace lisdor::data {

struct RobustEvaluation {
  int keynotesTop1 = 0, keynotesTop3 = 0, keynoteCases = 0;
  int noisyTop3 = 0, noisyCases = 0;
  std::vector<int> keynoteMisses;  // remedies not first for their keynotes
  std::vector<int> noisyMisses;    // remedies not among the first three when noisy
};

// The questionnaire numbers of the common complaints that a noisy case adds.
std::span<const int> CommonComplaints();

// A remedy's grades of 7 or more with its 0s; nothing else answered.
CaseProfile KeynoteCase(const CaseProfile& profile);

// The perturbed case of the profile (30 % dropped, grades moved by at most 1) with three
// common complaints that it does not already hold graded 3 to 5; the same seed, the same case.
CaseProfile NoisyCase(const CaseProfile& profile, uint64_t seed);

// Keynote cases count only where they hold at least 11 answers after the rules.
RobustEvaluation EvaluateRobust(const EvaluationData& data, uint64_t seed);

// "notes fortes seules, premier : A/B ; parmi les trois premiers : C/B" and "avec trois
// plaintes banales, parmi les trois premiers : D/E", one line each, with the
// misses named under each line when verbose.
std::string RobustLines(const EvaluationData& data, uint64_t seed, bool verbose);

}  // namespace lisdor::data
