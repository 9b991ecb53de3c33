#pragma once
// An answer string of compare --batch read straight into the bytes of a profile, checked,
// converted and counted sixteen characters at a time.

#include <string_view>

#include "questionnaire/case_state.h"

namespace lisdor::tool {

// True when line is an answer string (278 characters, '-' or a digit), as ParseAnswers
// finds; then profile holds its answers (every byte written) and described the number of
// the first `counted` symptoms (at most kMaxSymptoms) graded 1 to 9. False otherwise, with
// profile and described left to no purpose.
bool ReadAnswerBytes(std::string_view line, int counted, CaseProfile& profile, int& described);

}  // namespace lisdor::tool
