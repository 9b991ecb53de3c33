#include "analysis/comparison.h"

#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "analysis/answer_rules.h"
#include "analysis/score_steps.h"

namespace lisdor {

int ScoreIndex(const ProfileVector& patient, const ProfileVector& remedy) {
  const int m = patient.N() < remedy.N() ? patient.N() : remedy.N();
  return ScoreByFormula(ScoreWeight(m), WideDot(patient, remedy));
}

std::array<uint8_t, kRemedySlots> ScoreRemedies(const ProfileVector& patient,
                                                const RemedyTable& remedies, int count,
                                                PositiveScores* positive) {
  if (count > kRemedySlots) count = kRemedySlots;
  std::array<uint8_t, kRemedySlots> z{};
  PositiveScores unused;
  PositiveScores& listedPositive = positive != nullptr ? *positive : unused;
  listedPositive.count = 0;
  const RemedyLanes& lanes = remedies.lanes;
  // The dots, and a bit for each one that can give a score above 0: most give 0.
  alignas(64) std::array<int32_t, kLaneSlots> dots;
  std::array<uint16_t, kLaneGroups> above;
  lanes.Dots(patient, static_cast<int32_t>(ScoreSteps::kLow), dots.data(), above.data());
  // A 32-bit dot is exact when the squares of the two vectors multiply to at most
  // (2^31 - 1)^2: no partial sum can then go beyond 2^31 - 1 (Cauchy-Schwarz). The others
  // are worked out wide.
  constexpr uint64_t kLargest = uint64_t{0x7FFFFFFF} * 0x7FFFFFFF;
  const uint64_t own = SquareSum(patient);
  const uint64_t limit = own == 0 ? std::numeric_limits<uint64_t>::max() : kLargest / own;
  const bool someWide = lanes.mostSquares > limit;
  if (someWide) {
    for (int i = 1; i <= count; ++i) {
      if (lanes.squares[i] > limit) {
        above[(i - 1) / kLaneWidth] =
            static_cast<uint16_t>(above[(i - 1) / kLaneWidth] | 1u << ((i - 1) % kLaneWidth));
      }
    }
  }
  const ScoreSteps& steps = ScoreSteps::Get();
  for (int g = 0; g < kLaneGroups; ++g) {
    for (unsigned bits = above[g]; bits != 0; bits &= bits - 1) {
      const int i = g * kLaneWidth + std::countr_zero(bits);  // slot i + 1
      if (i >= count) break;
      const int16_t rn = lanes.n[i + 1];
      const long k = steps.Weight(patient.N() < rn ? patient.N() : rn);
      if (k == 0) continue;
      const int64_t dot = someWide && lanes.squares[i + 1] > limit
                              ? WideDot(patient, remedies.Vector(i + 1))
                              : dots[i];
      z[i] = static_cast<uint8_t>(k <= ScoreSteps::kMaxWeight ? steps.Score(k, dot)
                                                              : ScoreByFormula(k, dot));
      listedPositive.remedy[listedPositive.count] = static_cast<int16_t>(i + 1);
      listedPositive.count += z[i] != 0 ? 1 : 0;
    }
  }
  return z;
}

namespace {

// The selection by swaps on the list of the first ten places and those scoring above 0.
// A place beyond the first ten that scores 0 is never chosen and never moved: a step takes
// the first place from s on with the best score left, and swaps only the place s being
// filled (one of the first ten) with the chosen one; once the best left is 0, the chosen
// place is s itself. So the selection is the same as on the whole list.
std::array<int, kMatchCount> SelectAmong(std::span<const uint8_t> z,
                                         const PositiveScores& positive) {
  const int count = z.size() < kRemedySlots ? static_cast<int>(z.size()) : kRemedySlots;
  const int wanted = count < kMatchCount ? count : kMatchCount;
  // The remedy numbers of the list, from 1, and beside them the score of each place, swapped
  // together; a place already filled holds the score 0 (and place 0 is always 0), so that
  // each pass reads the whole list, a whole number of vectors long.
  std::array<int, kRemedySlots + 1> x;
  alignas(16) std::array<uint8_t, kRemedySlots + 16> y{};
  int listed = 0;
  for (int i = 1; i <= wanted; ++i) {
    x[++listed] = i;
    y[listed] = z[i - 1];
  }
  for (int c = 0; c < positive.count; ++c) {
    const int i = positive.remedy[c];
    if (i <= wanted) continue;
    x[++listed] = i;
    y[listed] = z[i - 1];
  }
  const int length = (listed + 16) & ~15;
  std::array<int, kMatchCount> best{};
  for (int s = 1; s <= wanted; ++s) {
    // A later place replaces the best only when its score is strictly higher: the best is
    // the first place, from s on, that holds the highest score; when that score is 0, the
    // place s itself.
    uint8_t top = 0;
#pragma omp simd reduction(max : top)
    for (int t = 0; t < length; ++t) top = y[t] > top ? y[t] : top;
    int b = s;
    if (top > 0)
      b = static_cast<int>(static_cast<const uint8_t*>(std::memchr(y.data(), top, length)) -
                           y.data());
    if (b != s) {
      std::swap(x[s], x[b]);
      y[b] = y[s];
    }
    y[s] = 0;
    best[s - 1] = x[s];
  }
  return best;
}

}  // namespace

std::array<int, kMatchCount> SelectTenBest(std::span<const uint8_t> z) {
  PositiveScores positive;
  const int count = z.size() < kRemedySlots ? static_cast<int>(z.size()) : kRemedySlots;
  for (int i = 1; i <= count; ++i) {
    positive.remedy[positive.count] = static_cast<int16_t>(i);
    positive.count += z[i - 1] != 0 ? 1 : 0;
  }
  return SelectAmong(z, positive);
}

RemedyMatches CompareProfile(const CaseProfile& profile, const RemedyData& data) {
  CaseProfile copy = profile;
  ApplyAnswerRules(copy);
  const ProfileVector patient = MakeProfileVector(copy, data.passage);
  PositiveScores positive;
  const std::array<uint8_t, kRemedySlots> z =
      ScoreRemedies(patient, data.remedies, data.remedyCount, &positive);
  RemedyMatches matches{};
  const auto best = SelectAmong(std::span<const uint8_t>(z.data(), data.remedyCount), positive);
  for (int i = 0; i < kMatchCount; ++i) {
    if (best[i] == 0) continue;
    matches[i].remedy = static_cast<int16_t>(best[i]);
    matches[i].z = z[best[i] - 1];
    matches[i].chance = data.chance[matches[i].z];
  }
  return matches;
}

}  // namespace lisdor
