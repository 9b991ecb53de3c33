#pragma once
// The editions of the questionnaire: which lines changed their question from one edition to
// the next. A stored case means its answers by line number, so an answer given under an
// earlier edition to a line whose question has changed since no longer means anything.

#include <span>

#include "questionnaire/case_state.h"

namespace lisdor {

// The edition of the questionnaire this program ships with.
inline constexpr int kQuestionnaireEdition = 3;
// The edition of a case that does not record one. Files written before editions were recorded
// come from the second edition or the first, which differ only on lines 136 and 137; the
// second edition kept those answers, so such a file is read as the second.
inline constexpr int kUnrecordedEdition = 2;

// The lines (ascending) whose question changed in the given edition (2..current); empty for
// any other edition.
std::span<const int> LinesChangedIn(int edition);

// Makes unanswered every answer to a line whose question changed after fromEdition, up to
// toEdition. Returns how many answered lines were withdrawn (a 0 counts).
int WithdrawChangedAnswers(CaseProfile& answers, int fromEdition,
                           int toEdition = kQuestionnaireEdition);

}  // namespace lisdor
