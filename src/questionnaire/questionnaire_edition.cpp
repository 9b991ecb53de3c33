#include "questionnaire/questionnaire_edition.h"

#include <array>

namespace lisdor {

namespace {

// Second edition: two dream lines gave way to anxious restlessness and trembling.
constexpr std::array<int, 2> kSecond = {136, 137};

}  // namespace

std::span<const int> LinesChangedIn(int edition) {
  switch (edition) {
    case 2:
      return kSecond;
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
