#include "questionnaire/questionnaire_edition.h"

#include <array>

namespace lisdor {

namespace {

// Second edition: two dream lines gave way to anxious restlessness and trembling.
constexpr std::array<int, 2> kSecond = {136, 137};
// Third edition: thirteen lines that the evaluation does not miss gave way to the classical
// keynotes that had none: burning pains better from heat (9), alternating sides (19), worse
// from bathing (39), cold food and ices (58), coffee (60), bread (61), vaccination (78),
// tobacco (79), sighing (91), mildness (107), dark clotted bleeding (220), sweat that brings
// no relief (245), suppressed eruptions (276).
constexpr std::array<int, 13> kThird = {9, 19, 39, 58, 60, 61, 78, 79, 91, 107, 220, 245, 276};

}  // namespace

std::span<const int> LinesChangedIn(int edition) {
  switch (edition) {
    case 2:
      return kSecond;
    case 3:
      return kThird;
    default:
      return {};
  }
}

int WithdrawChangedAnswers(CaseProfile& answers, int fromEdition, int toEdition) {
  int withdrawn = 0;
  for (int edition = fromEdition + 1; edition <= toEdition; ++edition) {
    for (int line : LinesChangedIn(edition)) {
      withdrawn += answers[line] != kNotAnswered;
      answers[line] = kNotAnswered;
    }
  }
  return withdrawn;
}

}  // namespace lisdor
