#pragma once
// A remedy's picture in words, as the materia-medica window shows and prints it: its
// description, then the symptoms it grades, strongest first within each main chapter, in the
// questionnaire's words. Text only (code page 850).

#include <string>
#include <string_view>
#include <vector>

#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"

namespace lisdor {

// The lines, each at most width characters: the description cut into lines at blanks (none
// when it is empty) and a blank line; then for each main chapter that the remedy grades, its
// title, a line per graded symptom ("  9  wording", grades 9 down to 0, in questionnaire
// order within a grade) and a blank line.
std::vector<std::string> RemedyPictureLines(const Questionnaire& q, const CaseProfile& grades,
                                            std::string_view description, int width);

// The words of a text cut into lines of at most width characters at blanks (a word longer
// than width is cut).
std::vector<std::string> WrapWords(std::string_view text, int width);

}  // namespace lisdor
