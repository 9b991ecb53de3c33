#pragma once
// The projection Passage6.Dta derived from the remedy profiles by a factor analysis of their
// 556 answer features, with divisors and signed-byte coefficients scaled so that no sum of
// the comparison can leave its integer width.
//
// The guarantee: for every axis k, sum over features j of |c[j][k]| * 9 * 1000 / D[j] is at
// most kSumBound, so |S[k]| <= kSumBound for every profile with answers 0 to 9; the centred
// V[k] - mean then stays within 2 * kSumBound, inside 16 bits. No divisor is 0.

#include <array>
#include <vector>

#include "analysis/remedy_data.h"
#include "questionnaire/case_state.h"

namespace lisdor::data {

inline constexpr double kSumBound = 16000.0;
inline constexpr int kFactorAxes = kDimensions - 1;  // the 38 components carry 37 factors

struct PassageOptions {
  // Feature j is weighted by 1 / sd_j^weightPower before the analysis (0: raw features).
  double weightPower = 0.5;
  // Axis k is scaled by 1 / eigenvalue_k^(whitening / 2) (0: plain components, 1: whitened).
  double whitening = 0.5;
};

struct PassageBuild {
  PassageTable table;
  double bound = 0;      // the largest axis bound reached (at most kSumBound)
  double explained = 0;  // share of the variance the kept factors carry
};

// The 556 answer features of a profile as the comparison forms them: answer and complement.
std::array<double, kFeatureCount> AnswerFeatures(const CaseProfile& answers);

PassageBuild BuildPassage(const std::vector<CaseProfile>& profiles, const PassageOptions& options);

// Sum over j of |c[j][k]| * 9 * 1000 / D[j]: the bound of |S[k]| (k = 1..38).
double AxisBound(const PassageTable& table, int k);

}  // namespace lisdor::data
