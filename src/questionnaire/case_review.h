#pragma once
// The whole case at a glance: every answered line of the questionnaire, zeros included, under
// its chapter and sub-chapter with its grade, and the number of answered lines of a chapter
// or sub-chapter. Reads the case's character form; does no input and no drawing.

#include <cstdint>
#include <string>
#include <vector>

#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"

namespace lisdor {

struct ReviewRow {
  std::string text;     // code page 850
  int16_t symptom = 0;  // 0 for a heading or a blank row
};

// For each main chapter holding answers: its title, then for each of its sub-chapters
// holding answers the sub-chapter's title indented by two, then its answered symptoms in
// questionnaire order ("    7  wording"); a blank row after each chapter. Rows are cut to
// width. No row at all when nothing is answered.
std::vector<ReviewRow> CaseReviewRows(const Questionnaire& q, const ProfileText& answers,
                                      int width);

// The answered symptoms (a grade 0..9) of chapter item (1..28): of its symptom page for a
// sub-chapter, of all its sub-chapters for a main chapter.
int AnsweredInItem(const Questionnaire& q, const ProfileText& answers, int item);

}  // namespace lisdor
