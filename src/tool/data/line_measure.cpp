/*
 * Measures a questionnaire line by removing it from the profiles, deriving a new projection and
 * running the evaluations again. OutcomesOf reduces one run to flags and a margin per remedy, and
 * Compare sets the run without the line against the baseline. Both runs must share the seed, or
 * their perturbed cases would not be comparable. MeasureLines ranks the results, and
 * LineMeasureTable prints them with the wording of each symptom.
 */
#include "tool/data/line_measure.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "analysis/profile_vector.h"
#include "platform/cp850.h"
#include "questionnaire/quest_loader.h"
#include "questionnaire/symptom_text.h"
#include "tool/data/evaluate_robust.h"
#include "tool/data/passage_build.h"
#include "tool/data/source_text.h"

namespace lisdor::data {

namespace {

// Each remedy's three results in one evaluation: first for its own profile, first for its
// keynotes (where that case is compared), among the first three when perturbed; and by how
// many score steps its own and its keynote case put it ahead of the best other remedy.
struct Outcomes {
  std::vector<bool> self, keynote, perturbed;
  std::vector<int> margin;
};

// The score of remedy over the best other remedy for the case (negative when it is behind).
int Margin(const RemedyData& r, const CaseProfile& c, int remedy) {
  // The answer rules are applied before scoring. With 14 for the remedy and 11 for the best other
  // the margin is 3; with 9 against 11 it is -2.
  const std::array<uint8_t, kRemedySlots> z =
      ScoreRemedies(MakeProfileVector(RuledCopy(c), r.passage), r.remedies, r.remedyCount);
  int best = 0;
  for (int k = 1; k <= r.remedyCount; ++k) {
    if (k != remedy) best = std::max(best, static_cast<int>(z[static_cast<size_t>(k - 1)]));
  }
  return z[static_cast<size_t>(remedy - 1)] - best;
}

Outcomes OutcomesOf(const EvaluationData& data, uint64_t seed) {
  const size_t count = data.profiles.size();
  // Every flag starts true and only the miss lists clear it, so a remedy that no list names counts
  // as a success.
  Outcomes o{std::vector<bool>(count, true), std::vector<bool>(count, true),
             std::vector<bool>(count, true), {}};
  const Evaluation e = Evaluate(data, seed);
  for (int n : e.selfMisses) o.self[static_cast<size_t>(n - 1)] = false;
  for (int n : e.perturbedMisses) o.perturbed[static_cast<size_t>(n - 1)] = false;
  for (int n : EvaluateRobust(data, seed).keynoteMisses) o.keynote[static_cast<size_t>(n - 1)] = false;
  for (size_t i = 0; i < count; ++i) {
    const int remedy = static_cast<int>(i + 1);
    const CaseProfile& own = data.profiles[i];
    const CaseProfile keynotes = KeynoteCase(own);
    int margin = Margin(*data.remedy, own, remedy);
    // Too short a keynote case adds nothing. With margins of 5 and 3 the sum is 8; if the missing
    // line takes the keynote case under the minimum, 5 remains.
    if (AnsweredAfterRules(keynotes) >= kMinComparedAnswers) {
      margin += Margin(*data.remedy, keynotes, remedy);
    }
    o.margin.push_back(margin);
  }
  return o;
}

EvaluationData WithProfiles(std::vector<CaseProfile> profiles) {
  EvaluationData d;
  d.profiles = std::move(profiles);
  // Reads d.profiles because the parameter has been moved from. The names stay empty in this copy.
  UseProjection(BuildPassage(d.profiles, PassageOptions{}).table, d);
  return d;
}

LineMeasure Compare(const Outcomes& before, const Outcomes& after, int line,
                    const std::vector<CaseProfile>& profiles) {
  LineMeasure m;
  m.line = line;
  m.rule = NamedByAnswerRule(line);
  for (size_t i = 0; i < profiles.size(); ++i) {
    const bool self = before.self[i] && !after.self[i];
    const bool keynote = before.keynote[i] && !after.keynote[i];
    const bool perturbed = before.perturbed[i] && !after.perturbed[i];
    m.selfLost += self;
    m.keynoteLost += keynote;
    m.perturbedLost += perturbed;
    // Counts a remedy once: losing both its own and its keynote result adds 1 here and 1 to each
    // of those two counters.
    m.lost += self || keynote || perturbed;
    m.changed += before.self[i] != after.self[i] || before.keynote[i] != after.keynote[i] ||
                 before.perturbed[i] != after.perturbed[i];
    // Gains do not offset losses: a margin going from 5 to 2 adds 3, one going from 2 to 5 adds 0.
    m.marginLost += std::max(0, before.margin[i] - after.margin[i]);
    const uint8_t grade = profiles[i][line];
    // Must come after the loss counts: the rebuilt projection can change the result of a remedy
    // that never grades the line.
    if (grade == kNotAnswered) continue;
    ++m.graded;
    m.strong += grade >= 7;
    m.gradeSum += grade;
  }
  return m;
}

}  // namespace

// The line must lie in 1 to kMaxSymptoms, as it indexes the profiles unchecked. Each call computes
// its own baseline, which MeasureLines computes once for all lines.
LineMeasure MeasureLine(const EvaluationData& data, int line, uint64_t seed) {
  const Outcomes before = OutcomesOf(WithProfiles(data.profiles), seed);
  std::vector<CaseProfile> without = data.profiles;
  for (CaseProfile& p : without) p[line] = kNotAnswered;
  return Compare(before, OutcomesOf(WithProfiles(without), seed), line, data.profiles);
}

std::vector<LineMeasure> MeasureLines(const EvaluationData& data, uint64_t seed) {
  // The baseline is the projection rebuilt from the same profiles, so that every difference
  // comes from the missing line and none from how the shipped file was made.
  const Outcomes before = OutcomesOf(WithProfiles(data.profiles), seed);
  std::vector<LineMeasure> measures;
  for (int line = 1; line <= kMaxSymptoms; ++line) {
    // A fresh copy for each line, so that only one is missing at a time.
    std::vector<CaseProfile> without = data.profiles;
    for (CaseProfile& p : without) p[line] = kNotAnswered;
    measures.push_back(Compare(before, OutcomesOf(WithProfiles(without), seed), line, data.profiles));
  }
  std::sort(measures.begin(), measures.end(), [](const LineMeasure& a, const LineMeasure& b) {
    // False sorts before true, which puts the rule lines last. Ending on the line number leaves no
    // equal elements, so the order is the same on each run.
    return std::tie(a.rule, a.lost, a.changed, a.marginLost, a.gradeSum, a.line) <
           std::tie(b.rule, b.lost, b.changed, b.marginLost, b.gradeSum, b.line);
  });
  return measures;
}

std::vector<std::string> SymptomWordings(const std::string& dir) {
  std::vector<std::string> words;
  const auto text = ReadWholeFile(dir + "/QUEST-fr.Txt");
  if (!text) return words;
  Questionnaire q;
  // A true result means an anomaly, and no wording is returned rather than a partial list.
  if (BuildQuestionnaire(q, SplitLines(*text))) return words;
  for (int s = 1; s <= q.symptomCount; ++s) words.push_back(Cp850ToUtf8(SymptomWording(q, s)));
  return words;
}

std::string LineMeasureTable(const std::vector<LineMeasure>& measures, const std::string& dir,
                             size_t rows) {
  const std::vector<std::string> wording = SymptomWordings(dir);
  std::string out =
      "ligne | perdus | changés | propre | clés | perturbé | avance perdue | notée par | 7 à 9 | "
      "somme | règle | symptôme\n";
  char row[160];
  for (size_t i = 0; i < measures.size() && i < rows; ++i) {
    const LineMeasure& m = measures[i];
    std::snprintf(row, sizeof row, "%d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %s | ",
                  m.line, m.lost, m.changed, m.selfLost, m.keynoteLost, m.perturbedLost,
                  m.marginLost, m.graded, m.strong, m.gradeSum, m.rule ? "oui" : "non");
    const size_t at = static_cast<size_t>(m.line - 1);
    // The wording is joined outside the fixed buffer, so its length is not limited by it; without
    // a wording the last column stays empty.
    out += row + (at < wording.size() ? wording[at] : std::string()) + "\n";
  }
  return out;
}

}  // namespace lisdor::data
