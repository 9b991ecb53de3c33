#include "analysis/answer_rules.h"

#include <iterator>
#include <utility>

#include "analysis/profile_vector.h"

namespace lisdor {

// Both rules are written with masks rather than branches: the answers of a case are not
// predictable, and the comparison applies the rules to every case.
void ExclusivePair(CaseProfile& answers, int a, int b) {
  const uint8_t oldA = answers[a], oldB = answers[b];
  const unsigned clearA = (SignedAnswer(oldA) < 0) & (SignedAnswer(oldB) > 0);
  const auto newA = static_cast<uint8_t>(oldA & (clearA - 1));
  const unsigned clearB = (SignedAnswer(oldB) < 0) & (SignedAnswer(newA) > 0);
  answers[a] = newA;
  answers[b] = static_cast<uint8_t>(oldB & (clearB - 1));
}

void Implication(CaseProfile& answers, int a, int b) {
  const uint8_t oldA = answers[a], oldB = answers[b];
  const int va = SignedAnswer(oldA);
  const unsigned raise = (va > 0) & (SignedAnswer(oldB) < va);
  const unsigned keep = raise - 1;  // all ones when b stays
  answers[b] = static_cast<uint8_t>((oldB & keep) | (oldA & ~keep));
}

namespace {

enum class Rule { Pair, Implies };
struct AnswerRule {
  Rule kind;
  int a, b;
};

constexpr AnswerRule kRules[] = {
    {Rule::Pair, 1, 2},        {Rule::Pair, 3, 4},        {Rule::Pair, 5, 6},
    {Rule::Pair, 10, 11},      {Rule::Pair, 15, 16},      {Rule::Pair, 40, 41},
    {Rule::Pair, 47, 49},      {Rule::Pair, 48, 50},      {Rule::Pair, 53, 66},
    {Rule::Pair, 54, 55},      {Rule::Pair, 56, 57},      {Rule::Pair, 62, 64},
    {Rule::Pair, 63, 65},      {Rule::Implies, 68, 67},   {Rule::Implies, 69, 67},
    {Rule::Implies, 70, 67},   {Rule::Implies, 71, 67},   {Rule::Implies, 72, 67},
    {Rule::Implies, 73, 67},   {Rule::Implies, 74, 67},   {Rule::Pair, 98, 99},
    {Rule::Pair, 142, 143},    {Rule::Pair, 144, 145},    {Rule::Implies, 141, 140},
    {Rule::Implies, 140, 139}, {Rule::Implies, 150, 149}, {Rule::Implies, 153, 152},
    {Rule::Implies, 154, 152}, {Rule::Implies, 155, 152}, {Rule::Implies, 155, 148},
    {Rule::Pair, 158, 159},    {Rule::Pair, 167, 168},    {Rule::Pair, 170, 171},
    {Rule::Pair, 172, 173},    {Rule::Implies, 180, 266}, {Rule::Pair, 183, 184},
    {Rule::Pair, 192, 193},    {Rule::Implies, 188, 187}, {Rule::Pair, 208, 209},
    {Rule::Pair, 230, 233},    {Rule::Pair, 231, 233},    {Rule::Pair, 232, 233},
    {Rule::Implies, 221, 86},  {Rule::Implies, 221, 93},  {Rule::Implies, 222, 88},
    {Rule::Pair, 242, 243},    {Rule::Implies, 234, 240}, {Rule::Pair, 246, 247},
    {Rule::Pair, 246, 248},    {Rule::Pair, 247, 248},    {Rule::Pair, 249, 251},
    {Rule::Pair, 250, 252},    {Rule::Pair, 253, 254},    {Rule::Pair, 255, 256},
    {Rule::Pair, 262, 263},    {Rule::Pair, 264, 265},
};
static_assert(sizeof(kRules) / sizeof(kRules[0]) == 56);

// The rules written out one after the other with their symptoms as constants, so that the
// compiler keeps in registers the answers that several rules in a row read and write.
template <size_t... I>
void ApplyInOrder(CaseProfile& answers, std::index_sequence<I...>) {
  ((kRules[I].kind == Rule::Pair ? ExclusivePair(answers, kRules[I].a, kRules[I].b)
                                 : Implication(answers, kRules[I].a, kRules[I].b)),
   ...);
}

}  // namespace

void ApplyAnswerRules(CaseProfile& answers) {
  ApplyInOrder(answers, std::make_index_sequence<std::size(kRules)>());
}

bool NamedByAnswerRule(int s) {
  for (const AnswerRule& r : kRules) {
    if (r.a == s || r.b == s) return true;
  }
  return false;
}

int AnsweredAfterRules(const CaseProfile& answers) {
  CaseProfile copy = answers;
  ApplyAnswerRules(copy);
  int answered = 0;
  for (int s = 1; s <= kMaxSymptoms; ++s) answered += SignedAnswer(copy[s]) >= 0;
  return answered;
}

}  // namespace lisdor
