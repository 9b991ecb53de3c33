#pragma once
// The fixed answer rules that make a profile consistent before it is compared: pairs of
// symptoms that exclude each other and symptoms that imply others. Works on plain answers.

#include "questionnaire/case_state.h"

namespace lisdor {

// If a is not answered and b > 0, a becomes 0; then if b is not answered and a > 0, b becomes 0.
void ExclusivePair(CaseProfile& answers, int a, int b);
// If a > 0 and b < a (not answered counts as less), b becomes a.
void Implication(CaseProfile& answers, int a, int b);

// Applies the 56 rules in their fixed order (later rules see what earlier ones set).
void ApplyAnswerRules(CaseProfile& answers);

// A copy of answers with the rules applied, the same as ApplyAnswerRules gives. Where the
// comparison takes the AVX2 forms, 32 answers an instruction: the copy is written in whole
// vectors, which the projection's wide reads then take without waiting.
CaseProfile RuledCopy(const CaseProfile& answers);

// The symptoms 1..278 answered (0 included) once the rules are applied to a copy of answers:
// the count that the comparison weighs.
int AnsweredAfterRules(const CaseProfile& answers);

// Whether some rule names symptom s (either side): its number carries a meaning the rules rely on.
bool NamedByAnswerRule(int s);

}  // namespace lisdor
