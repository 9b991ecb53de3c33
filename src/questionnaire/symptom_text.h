#pragma once
// A symptom's texts as the questionnaire holds them: its whole line, and its wording without
// the line's marker, dot leaders and answer sign. Text only, code page 850.

#include <string>

#include "questionnaire/questionnaire.h"

namespace lisdor {

// The questionnaire line that carries symptom s (1..symptomCount).
const std::string& SymptomLineText(const Questionnaire& q, int s);

// Symptom s as words: "Frileux, manque de chaleur vitale" for the line
// "S Frileux, manque de chaleur vitale ........ =".
std::string SymptomWording(const Questionnaire& q, int s);

}  // namespace lisdor
