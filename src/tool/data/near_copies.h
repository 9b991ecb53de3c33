#pragma once
// Remedy pictures that are nearly a copy of another: most of their grades found again, within
// one point, in a single other remedy.

#include <vector>

#include "questionnaire/case_state.h"

namespace lisdor::data {

struct NearCopy {
  int remedy = 0;  // 1-based, as in the materia medica
  int other = 0;   // the remedy that holds most of its grades
  int shared = 0;  // grades of remedy found in other within one point
  int graded = 0;  // answered symptoms of remedy
};

// Every remedy of which 60 % or more of the answered symptoms are answered in one other remedy
// within one point, with the other remedy that shares the most (the first on equal counts).
std::vector<NearCopy> NearCopies(const std::vector<CaseProfile>& profiles);

}  // namespace lisdor::data
