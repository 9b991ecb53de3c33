/*
 * Plays out a case-taking for each chosen remedy, starting from its strong grades alone, and
 * counts how often that remedy ranks first at the start and after each round. Two copies of the
 * case run side by side: one is answered where ExplainCase proposes, the other where the
 * questionnaire continues, both from the remedy's own profile. PrintGuidedEvaluation chooses the
 * remedies, runs the rounds and prints the figures as one line.
 */
#include "tool/data/guided_evaluation.h"

#include <algorithm>
#include <cstdio>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "analysis/explain.h"
#include "analysis/profile_vector.h"
#include "tool/data/data_build.h"
#include "tool/data/remedy_source.h"

namespace lisdor::data {

namespace {

inline constexpr int kKeynote = 7;
inline constexpr long kPolychrestGraded = 40;

// The remedy's own grade, 0 where its profile shows nothing: the answer its picture gives.
uint8_t AnswerOf(const CaseProfile& profile, int s) {
  // Writing 0 instead of leaving the symptom unanswered moves the rounds on: otherwise InOrder
  // would return the same symptom again.
  return profile[s] == kNotAnswered ? 0 : profile[s];
}

bool ComesFirst(const EvaluationData& data, const CaseProfile& c, int remedy,
                RemedyMatches& matches) {
  // The ranking is handed back through matches because the next ExplainCase needs it. A remedy at
  // the head with z at 0 does not count as found.
  matches = CompareProfile(c, *data.remedy);
  return matches[0].remedy == remedy && matches[0].z > 0;
}

// The next symptoms in questionnaire order that the case does not tell, even through a rule.
std::vector<int> InOrder(const CaseProfile& c) {
  const CaseProfile known = RuledCopy(c);
  std::vector<int> next;
  for (int s = 1; s <= kMaxSymptoms && static_cast<int>(next.size()) < kMaxAskedSymptoms; ++s) {
    if (known[s] == kNotAnswered) next.push_back(s);
  }
  return next;
}

}  // namespace

CaseProfile KeynotesOnlyCase(const CaseProfile& profile) {
  CaseProfile c;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    if (profile[s] != kNotAnswered && profile[s] >= kKeynote) c[s] = profile[s];
  }
  return c;
}

GuidedEvaluation EvaluateGuided(const EvaluationData& data, const std::vector<int>& remedies) {
  GuidedEvaluation g;
  const RemedyAnswers profileOf = [&](int n, CaseProfile& answers) {
    answers = data.profiles[static_cast<size_t>(n - 1)];
  };
  for (int remedy : remedies) {
    // Numbers outside the data are skipped before the count, so they do not weigh on cases.
    if (remedy < 1 || remedy > static_cast<int>(data.profiles.size())) continue;
    ++g.cases;
    const CaseProfile& own = data.profiles[static_cast<size_t>(remedy - 1)];
    CaseProfile guided = KeynotesOnlyCase(own);
    CaseProfile ordered = guided;
    RemedyMatches matches;
    // Before any question both copies are the same case, so one comparison serves both series; it
    // also fills matches for the first round.
    const bool first = ComesFirst(data, guided, remedy, matches);
    g.guided[0] += first;
    g.ordered[0] += first;
    // Kept apart from matches, so that the questionnaire-order copy never overwrites the ranking
    // that explains the guided one.
    RemedyMatches orderedMatches;
    for (int round = 1; round <= kGuidedRounds; ++round) {
      const Explanation e = ExplainCase(guided, matches, *data.remedy, profileOf);
      for (const AskedSymptom& a : e.ask) guided[a.symptom] = AnswerOf(own, a.symptom);
      g.guided[round] += ComesFirst(data, guided, remedy, matches);
      // The list is complete before the first answer is written, so answers given in this round do
      // not shift it.
      for (int s : InOrder(ordered)) ordered[s] = AnswerOf(own, s);
      g.ordered[round] += ComesFirst(data, ordered, remedy, orderedMatches);
    }
  }
  return g;
}

std::vector<int> SourcePolychrests(const std::string& sourceDir, const EvaluationData& data) {
  BuildLog log;
  const QuestSource quest = ReadQuestSource(sourceDir, log);
  // The remedy sources are read against the questionnaire, so its errors end the search; the empty
  // result sends PrintGuidedEvaluation to its fallback.
  if (!log.Ok()) return {};
  std::vector<RemedySource> sources;
  ReadRemedySources(sourceDir, quest, sources, log);
  std::vector<int> found;
  for (const RemedySource& r : sources) {
    if (!r.polychrest) continue;
    // Names must match exactly; one that the data lacks is passed over. A name at index 4 gives
    // remedy 5.
    const auto at = std::find(data.names.begin(), data.names.end(), r.name);
    if (at != data.names.end()) found.push_back(static_cast<int>(at - data.names.begin()) + 1);
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string GuidedSummaryLine(const GuidedEvaluation& g, const std::string& remedies) {
  char figures[160];
  // The rounds are written out one by one, so a change of kGuidedRounds needs this text and its
  // arguments changed too.
  std::snprintf(figures, sizeof figures,
                " (%d) : premier après 0, 1, 2, 3 tours : %d, %d, %d, %d ; "
                "dans l'ordre du questionnaire : %d, %d, %d, %d",
                g.cases, g.guided[0], g.guided[1], g.guided[2], g.guided[3], g.ordered[0],
                g.ordered[1], g.ordered[2], g.ordered[3]);
  return "prise de cas guidée, " + remedies + figures;
}

void PrintGuidedEvaluation(const std::string& dataDir, const EvaluationData& data) {
  std::vector<int> remedies = SourcePolychrests(dataDir + "/source", data);
  const bool fromSources = !remedies.empty();
  if (!fromSources) {
    for (size_t i = 0; i < data.profiles.size(); ++i) {
      const auto& bytes = data.profiles[i].bytes;
      // A grade of 0 counts here as graded; only unanswered symptoms are left out.
      const auto graded =
          std::count_if(bytes.begin(), bytes.end(), [](uint8_t b) { return b != kNotAnswered; });
      if (graded >= kPolychrestGraded) remedies.push_back(static_cast<int>(i) + 1);
    }
  }
  const GuidedEvaluation g = EvaluateGuided(data, remedies);
  const std::string line = GuidedSummaryLine(
      g, fromSources ? "grands polychrestes" : "remèdes de 40 symptômes notés ou plus");
  std::printf("%s\n", line.c_str());
}

}  // namespace lisdor::data
