#pragma once
// The wording of a symptom as the questionnaire writes it, without the line's marker, dot
// leaders and answer sign: what the explanation of a case shows beside grades. Text only.

#include <string>

#include "questionnaire/questionnaire.h"

namespace lisdor {

// Symptom s (1..symptomCount) in code page 850: "Frileux, manque de chaleur vitale" for the
// line "S Frileux, manque de chaleur vitale ........ =".
std::string SymptomWording(const Questionnaire& q, int s);

}  // namespace lisdor
