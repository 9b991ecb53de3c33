#pragma once
// Small remedy data and questionnaires whose numbers can be worked out by hand.

#include <memory>
#include <string>

#include "analysis/remedy_data.h"
#include "questionnaire/questionnaire.h"

namespace lisdor::test {

// Divisor 1000 everywhere (so a feature's weight is its value) and no coefficient.
std::unique_ptr<RemedyData> EmptyRemedyData();

// As EmptyRemedyData, with the answer feature of symptom s (s = 1..38) on dimension s only;
// complements have no coefficient. 398 remedies, every slot empty (N = 0).
std::unique_ptr<RemedyData> DiagonalRemedyData();

// A profile with the given answers (symptom, grade) and nothing else answered.
CaseProfile Answers(std::initializer_list<std::pair<int, int>> grades);

// A questionnaire of symptomCount symptoms, all on page 7; symptom s is on row s and its line
// reads "Symptome s" padded to 10 characters.
std::unique_ptr<Questionnaire> SmallQuestionnaire(int symptomCount);

// A 20-character name "REMEDE n" padded with blanks.
PatientName RemedyNameFor(int n);

}  // namespace lisdor::test
