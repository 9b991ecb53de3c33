#pragma once
// The comparison of a case with the remedies: the answer rules on a copy, the patient's
// vector, one score per remedy and the ten best with their chance. Writes no text.

#include <array>
#include <cstdint>
#include <span>

#include "analysis/profile_vector.h"
#include "analysis/remedy_data.h"
#include "analysis/score_steps.h"
#include "questionnaire/case_state.h"

namespace lisdor {

inline constexpr int kMatchCount = 10;
// Below this many usable answers on either side a remedy gets no score.
inline constexpr int kMinComparedAnswers = 11;

// One of the ten results: the remedy, its score index z (0..46) and its chance in percent.
struct RemedyMatch {
  int16_t remedy = 0;
  uint8_t z = 0;
  double chance = 0;
};
using RemedyMatches = std::array<RemedyMatch, kMatchCount>;

// The score index z of the patient's vector against a remedy's (0 when either side has fewer
// than 11 usable answers or the correlation is 0.1 or less), by the formula.
int ScoreIndex(const ProfileVector& patient, const ProfileVector& remedy);

// The scores of the patient against remedies 1..count of the table (element i - 1 for
// remedy i), the same as ScoreIndex gives, from the dot products of the table's lanes.
std::array<uint8_t, kRemedySlots> ScoreRemedies(const ProfileVector& patient,
                                                const RemedyTable& remedies, int count);

// Remedy numbers of the ten best scores; z[i - 1] is the score of remedy i. Equal scores keep
// the order that the selection by swaps gives them. Needs at least ten remedies.
std::array<int, kMatchCount> SelectTenBest(std::span<const uint8_t> z);

// The comparison from the patient's vector on: the ten best of remedies 1..remedyCount.
RemedyMatches CompareVector(const ProfileVector& patient, const RemedyData& data);

// The whole comparison of a profile with remedies 1..remedyCount; the profile is not changed.
RemedyMatches CompareProfile(const CaseProfile& profile, const RemedyData& data);

}  // namespace lisdor
