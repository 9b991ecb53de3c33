/*
 * Measures how the comparison holds up on two harder cases made from each remedy's profile: its
 * strong notes alone, and its perturbed case with a few common complaints added. EvaluateRobust
 * builds both cases for a remedy and looks up that remedy's rank in each; RobustLines turns the
 * counts into text. Strong-note cases with too few answers are left out of their total, so the two
 * totals can differ.
 */
#include "tool/data/evaluate_robust.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "analysis/profile_vector.h"
#include "platform/cp850.h"
#include "tool/data/seeded_random.h"

namespace lisdor::data {

namespace {

// Complaints that most patients bring whatever their remedy, by questionnaire number: great
// weakness, sadness, anxiety, irritability, insomnia, unrefreshing sleep, weak memory,
// headache, vertigo, bloating, constipation, low back pain.
constexpr std::array<int, 12> kCommonComplaints = {80, 88, 93, 86, 128, 132,
                                                   121, 139, 149, 197, 192, 257};

constexpr uint64_t kNoiseStream = 0x6E6F697379ULL;  // keeps the noise apart from the perturbation

}  // namespace

std::span<const int> CommonComplaints() {
  return kCommonComplaints;
}

CaseProfile KeynoteCase(const CaseProfile& profile) {
  CaseProfile c;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    // Grade 0 is kept along with 7 to 9. The upper bound keeps values beyond the grades from
    // passing as strong notes.
    if (profile[s] == 0 || (profile[s] >= 7 && profile[s] <= 9)) c[s] = profile[s];
  }
  return c;
}

CaseProfile NoisyCase(const CaseProfile& profile, uint64_t seed) {
  CaseProfile c = PerturbedCase(profile, seed);
  // With the plain seed, this generator would repeat the draws that began the shuffle in
  // PerturbedCase.
  SeededRandom random{seed ^ kNoiseStream};
  std::vector<int> free;
  for (int s : kCommonComplaints) {
    // Tested on the full profile, not on c: a complaint that the perturbation dropped still
    // belongs to the remedy and must not come back as noise.
    if (profile[s] == kNotAnswered) free.push_back(s);
  }
  for (int added = 0; added < 3 && !free.empty(); ++added) {
    const size_t pick = static_cast<size_t>(random.Below(static_cast<int>(free.size())));
    // The added grade is 3, 4 or 5.
    c[free[pick]] = static_cast<uint8_t>(3 + random.Below(3));
    // Removing the pick prevents a second draw of the same complaint; when fewer than three are
    // free, the loop ends early.
    free.erase(free.begin() + static_cast<long>(pick));
  }
  return c;
}

RobustEvaluation EvaluateRobust(const EvaluationData& data, uint64_t seed) {
  const RemedyData& r = *data.remedy;
  RobustEvaluation e;
  for (int i = 1; i <= r.remedyCount; ++i) {
    const CaseProfile& own = data.profiles[static_cast<size_t>(i - 1)];
    const CaseProfile keynotes = KeynoteCase(own);
    // Counted after the answer rules, which can leave fewer answers than were entered. A case
    // below the minimum is neither a success nor a miss.
    if (AnsweredAfterRules(keynotes) >= kMinComparedAnswers) {
      ++e.keynoteCases;
      const int rank = RankOf(r, keynotes, i);
      e.keynotesTop1 += rank == 1;
      e.keynotesTop3 += rank >= 1 && rank <= 3;
      if (rank != 1) e.keynoteMisses.push_back(i);
    }
    ++e.noisyCases;
    const int rank = RankOf(r, NoisyCase(own, CaseSeed(seed, i)), i);
    if (rank >= 1 && rank <= 3) {
      ++e.noisyTop3;
    } else {
      e.noisyMisses.push_back(i);
    }
  }
  return e;
}

std::string RobustLines(const EvaluationData& data, uint64_t seed, bool verbose) {
  const RobustEvaluation e = EvaluateRobust(data, seed);
  std::string out;
  char line[160];
  // Appends straight to out, so each call must directly follow the line its names belong to.
  auto names = [&](const std::vector<int>& remedies) {
    if (!verbose) return;
    for (int n : remedies) out += "  " + Cp850ToUtf8(data.names[static_cast<size_t>(n - 1)]) + "\n";
  };
  std::snprintf(line, sizeof line,
                "notes fortes seules, premier : %d/%d ; parmi les trois premiers : %d/%d\n",
                e.keynotesTop1, e.keynoteCases, e.keynotesTop3, e.keynoteCases);
  out += line;
  names(e.keynoteMisses);
  std::snprintf(line, sizeof line, "avec trois plaintes banales, parmi les trois premiers : %d/%d\n",
                e.noisyTop3, e.noisyCases);
  out += line;
  names(e.noisyMisses);
  return out;
}

}  // namespace lisdor::data
