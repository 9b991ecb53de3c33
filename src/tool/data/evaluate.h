#pragma once
// How well the data tells the remedies apart, measured with the program's own comparison:
// each remedy's profile entered as a case, and a seeded perturbation of it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/remedy_data.h"
#include "questionnaire/case_state.h"

namespace lisdor::data {

struct EvaluationData {
  std::unique_ptr<RemedyData> remedy = std::make_unique<RemedyData>();
  std::vector<CaseProfile> profiles;  // profiles[i - 1]: remedy i
  std::vector<std::string> names;     // code page 850, trailing blanks dropped
};

// Reads Passage6.Dta and MMH.Lsr of dir and builds the remedy vectors in memory. Returns an
// error text, empty on success.
std::string LoadEvaluationData(const std::string& dir, EvaluationData& data);

// Takes passage as the projection of data and builds the vectors of data.profiles with it.
void UseProjection(const PassageTable& passage, EvaluationData& data);

struct Evaluation {
  int selfTop1 = 0, selfCases = 0;
  int perturbedTop3 = 0, perturbedCases = 0;
  double tiesAtTop = 0;
  std::vector<int> selfMisses;       // remedies not first for their own profile
  std::vector<int> selfWinners;      // who came first instead
  std::vector<int> perturbedMisses;  // remedies not among the first three when perturbed
  // The closest two remedies by the correlation of their vectors, and how many pairs pass 0.80.
  double closest = 0;
  int closestA = 0, closestB = 0;
  int pairsAbove80 = 0;
  struct ClosePair {
    int a = 0, b = 0;
    double correlation = 0;
  };
  std::vector<ClosePair> closePairs;  // the pairs above 0.80
};

// The perturbed case of a profile: a random 70 % of its answered symptoms kept (rounded),
// each kept grade moved by at most 1 within 0..9; the same seed gives the same case.
CaseProfile PerturbedCase(const CaseProfile& profile, uint64_t seed);

// The seed of remedy's case in an evaluation of the given seed: its perturbed case and its
// noisy case start from the same draw.
inline uint64_t CaseSeed(uint64_t seed, int remedy) {
  return seed * 1000003ULL + static_cast<uint64_t>(remedy);
}

// The position (1..10) of remedy in the ten best for the case, or 0 when it is not there.
int RankOf(const RemedyData& data, const CaseProfile& caseProfile, int remedy);

Evaluation Evaluate(const EvaluationData& data, uint64_t seed);

// The pairs of remedies whose vectors correlate above 0.80, in remedy order.
std::vector<Evaluation::ClosePair> ClosePairs(const RemedyData& data);

// "premier pour son profil : A/B ; parmi les trois premiers perturbé : C/D ; ex aequo en
// tête : T"
std::string SummaryLine(const Evaluation& e);

}  // namespace lisdor::data
