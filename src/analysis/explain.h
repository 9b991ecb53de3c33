#pragma once
// Why the first remedies of a comparison resemble a case, and which unanswered symptoms tell
// them apart: the candidates with the symptoms that agree with them and those that contradict
// them, and the symptoms to examine next. Reads plain data, changes no result; no drawing.

#include <cstdint>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "questionnaire/case_state.h"

namespace lisdor {

inline constexpr int kCandidateCount = 3;
inline constexpr int kMaxAskedSymptoms = 8;

// One answered symptom beside a candidate's grade of it.
struct SymptomGrades {
  int16_t symptom = 0;
  uint8_t patient = 0;
  uint8_t remedy = 0;
  bool operator==(const SymptomGrades&) const = default;
};

struct Candidate {
  int16_t remedy = 0;
  bool lead = false;                    // found by correlation alone: the comparison gave no score
  double r = 0;                         // correlation of the remedy's vector with the patient's
  CaseProfile grades;                   // the remedy's profile (255 where it shows nothing)
  std::vector<SymptomGrades> agree;     // strongest first
  std::vector<SymptomGrades> contrary;  // strongest first
};

struct AskedSymptom {
  int16_t symptom = 0;
  double separation = 0;
};

struct Explanation {
  bool leads = false;                 // the candidates are leads, not results
  std::vector<Candidate> candidates;  // at most three, best first
  std::vector<AskedSymptom> ask;      // at most eight, best separating first
};

// A grade of 4 or more where the remedy has 0, or a 0 where the remedy has 6 or more.
bool Contradicts(int patient, int remedy);

// The explanation of a case (its answers as given, before the answer rules) and of the ten
// matches that the comparison gave for it. Candidates: the first three matches with a score
// above 0; when none has one, the three remedies that correlate most (above 0) with the
// patient's vector, whatever the number of answers, marked as leads. profileOf gives the
// profile of remedy n; symptoms above symptomCount are neither listed nor asked.
Explanation ExplainCase(const CaseProfile& answers, const RemedyMatches& matches,
                        const RemedyData& data, const RemedyAnswers& profileOf,
                        int symptomCount = kMaxSymptoms);

// The same explanation for candidates chosen by the user (remedy numbers, at most three, in
// their order), whatever their scores.
Explanation ExplainChosen(const CaseProfile& answers, const std::vector<int>& remedies,
                          const RemedyData& data, const RemedyAnswers& profileOf,
                          int symptomCount = kMaxSymptoms);

}  // namespace lisdor
