#include "analysis/explain.h"

#include <algorithm>

#include "analysis/answer_rules.h"
#include "analysis/profile_vector.h"
#include "analysis/remedy_lanes.h"

namespace lisdor {

namespace {

// Both vectors have a length of about 10000, so their dot product over 10^8 is r.
double Correlation(const ProfileVector& a, const ProfileVector& b) {
  return static_cast<double>(WideDot(a, b)) / 100000000.0;
}

// The remedy numbers of the candidates: the first three matches with a score, else (leads)
// the three best correlations above 0, the first met winning a tie.
std::vector<int> CandidateRemedies(const RemedyMatches& matches, const RemedyData& data,
                                   const ProfileVector& patient, bool& leads) {
  std::vector<int> chosen;
  for (const RemedyMatch& m : matches) {
    if (m.remedy > 0 && m.z > 0 && static_cast<int>(chosen.size()) < kCandidateCount) {
      chosen.push_back(m.remedy);
    }
  }
  leads = chosen.empty();
  if (!leads) return chosen;
  double best[kCandidateCount] = {0, 0, 0};
  int who[kCandidateCount] = {0, 0, 0};
  for (int i = 1; i <= data.remedyCount; ++i) {
    const double r = Correlation(patient, data.remedies.Vector(i));
    for (int place = 0; place < kCandidateCount; ++place) {
      if (r <= best[place]) continue;
      for (int later = kCandidateCount - 1; later > place; --later) {
        best[later] = best[later - 1];
        who[later] = who[later - 1];
      }
      best[place] = r;
      who[place] = i;
      break;
    }
  }
  for (int n : who) {
    if (n > 0) chosen.push_back(n);
  }
  return chosen;
}

// Agreements and contradictions of one candidate over the answers as given. An agreement is
// an answered symptom the remedy grades on the same side (both above 0, or both 0); its
// strength is the product of the two grades, so two strong grades come first and a shared 0
// comes last. A contradiction is the strongest of its two grades first.
void CompareGrades(const CaseProfile& answers, int symptomCount, Candidate& c) {
  for (int s = 1; s <= symptomCount; ++s) {
    const int p = SignedAnswer(answers[s]);
    const int g = SignedAnswer(c.grades[s]);
    if (p < 0 || g < 0) continue;
    const SymptomGrades row{static_cast<int16_t>(s), static_cast<uint8_t>(p),
                            static_cast<uint8_t>(g)};
    if (Contradicts(p, g)) {
      c.contrary.push_back(row);
    } else if ((p > 0) == (g > 0)) {
      c.agree.push_back(row);
    }
  }
  std::stable_sort(c.agree.begin(), c.agree.end(),
                   [](const SymptomGrades& a, const SymptomGrades& b) {
                     return a.patient * a.remedy > b.patient * b.remedy;
                   });
  std::stable_sort(c.contrary.begin(), c.contrary.end(),
                   [](const SymptomGrades& a, const SymptomGrades& b) {
                     return std::max(a.patient, a.remedy) > std::max(b.patient, b.remedy);
                   });
}

// How well asking symptom s would tell the candidates apart: the spread of their grades
// around their mean, each weighted by its correlation with the patient (a grade the remedy
// does not give counts as 0: the remedy shows nothing of it). A single candidate is set
// against a remedy that shows nothing, so its strongest unanswered grades come first.
// 0 when no candidate grades s.
double Separation(const std::vector<Candidate>& candidates, int s) {
  double weights = 0, weighted = 0;
  bool graded = false;
  for (const Candidate& c : candidates) {
    const int g = SignedAnswer(c.grades[s]);
    graded = graded || g >= 0;
    weights += c.r;
    weighted += c.r * (g > 0 ? g : 0);
  }
  if (!graded || weights <= 0) return 0;
  const double mean = candidates.size() == 1 ? 0 : weighted / weights;
  double spread = 0;
  for (const Candidate& c : candidates) {
    const int g = SignedAnswer(c.grades[s]);
    const double d = (g > 0 ? g : 0) - mean;
    spread += c.r * d * d;
  }
  return spread;
}

}  // namespace

bool Contradicts(int patient, int remedy) {
  return (patient >= 4 && remedy == 0) || (patient == 0 && remedy >= 6);
}

namespace {

// The explanation of the case for the candidates given, leads or not.
Explanation Explain(const CaseProfile& answers, const CaseProfile& known,
                    const ProfileVector& patient, const std::vector<int>& remedies, bool leads,
                    const RemedyData& data, const RemedyAnswers& profileOf, int symptomCount) {
  Explanation e;
  e.leads = leads;
  for (int n : remedies) {
    Candidate& c = e.candidates.emplace_back();
    c.remedy = static_cast<int16_t>(n);
    c.lead = e.leads;
    c.r = Correlation(patient, data.remedies.Vector(n));
    profileOf(n, c.grades);
    CompareGrades(answers, symptomCount, c);
  }
  if (e.candidates.empty()) return e;

  // Only what the case does not tell yet, even through a rule, is asked.
  for (int s = 1; s <= symptomCount; ++s) {
    if (SignedAnswer(known[s]) >= 0) continue;
    const double separation = Separation(e.candidates, s);
    if (separation > 0) e.ask.push_back({static_cast<int16_t>(s), separation});
  }
  std::stable_sort(e.ask.begin(), e.ask.end(), [](const AskedSymptom& a, const AskedSymptom& b) {
    return a.separation > b.separation;
  });
  if (e.ask.size() > kMaxAskedSymptoms) e.ask.resize(kMaxAskedSymptoms);
  return e;
}

}  // namespace

Explanation ExplainCase(const CaseProfile& answers, const RemedyMatches& matches,
                        const RemedyData& data, const RemedyAnswers& profileOf, int symptomCount) {
  symptomCount = std::clamp(symptomCount, 0, kMaxSymptoms);
  const CaseProfile known = RuledCopy(answers);  // what the comparison sees
  const ProfileVector patient = MakeProfileVector(known, data.passage);
  bool leads = false;
  const std::vector<int> remedies = CandidateRemedies(matches, data, patient, leads);
  return Explain(answers, known, patient, remedies, leads, data, profileOf, symptomCount);
}

Explanation ExplainChosen(const CaseProfile& answers, const std::vector<int>& remedies,
                          const RemedyData& data, const RemedyAnswers& profileOf,
                          int symptomCount) {
  symptomCount = std::clamp(symptomCount, 0, kMaxSymptoms);
  const CaseProfile known = RuledCopy(answers);  // what the comparison sees
  const ProfileVector patient = MakeProfileVector(known, data.passage);
  std::vector<int> kept = remedies;
  if (kept.size() > static_cast<size_t>(kCandidateCount)) kept.resize(kCandidateCount);
  return Explain(answers, known, patient, kept, false, data, profileOf, symptomCount);
}

}  // namespace lisdor
