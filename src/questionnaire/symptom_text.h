#pragma once
// The texts of the questionnaire's lines: a symptom's whole line and its wording without the
// line's marker, dot leaders and answer sign; a chapter's title. Text only, code page 850.

#include <string>

#include "questionnaire/questionnaire.h"

namespace lisdor {

// The questionnaire line that carries symptom s (1..symptomCount).
const std::string& SymptomLineText(const Questionnaire& q, int s);

// Symptom s as words: "Frileux, manque de chaleur vitale" for the line
// "S Frileux, manque de chaleur vitale ........ =".
std::string SymptomWording(const Questionnaire& q, int s);

// The title of chapter item (1..28) as its line writes it, without the marker, the dot
// leaders and the page it opens: "Psychisme : humeur, comportement".
std::string ItemTitle(const Questionnaire& q, int item);

}  // namespace lisdor
