#include "analysis/comparison.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "analysis/answer_rules.h"

namespace lisdor {

namespace {

int64_t Dot(const ProfileVector& a, const ProfileVector& b) {
  int64_t dot = 0;
  // Exact 64-bit products, summed in vector registers (the order of integer sums is free).
#pragma omp simd reduction(+ : dot)
  for (int i = 1; i <= kDimensions; ++i) dot += static_cast<int64_t>(a.words[i]) * b.words[i];
  return dot;
}

// The weight k of the score for m usable answers (0 below 11).
long Weight(int m) {
  const int n = m - 7;
  if (n < 4) return 0;
  return std::lround(5 * std::sqrt(static_cast<double>(n - 3)));
}

// The weights for every m that a patient's vector can hold, worked out once.
const std::array<long, kMaxUsableAnswers + 1>& Weights() {
  static const std::array<long, kMaxUsableAnswers + 1> table = [] {
    std::array<long, kMaxUsableAnswers + 1> t{};
    for (int m = 0; m <= kMaxUsableAnswers; ++m) t[m] = Weight(m);
    return t;
  }();
  return table;
}

}  // namespace

int ScoreIndex(const ProfileVector& patient, const ProfileVector& remedy) {
  const int m = patient.N() < remedy.N() ? patient.N() : remedy.N();
  const long k = m >= 0 && m <= kMaxUsableAnswers ? Weights()[m] : Weight(m);
  if (k == 0) return 0;
  // The correlation: both vectors have a length of about 10000. An integer dot of at most
  // 10^7 gives r <= 0.1 exactly as the division would, without dividing.
  const int64_t dot = Dot(patient, remedy);
  if (dot <= 10000000) return 0;
  double r = static_cast<double>(dot) / 100000000.0;
  if (r > 0.9999) r = 0.9999;
  const auto z = std::lround(static_cast<double>(k) * std::log((1 + r) / (1 - r)));
  return z > kMaxScore ? kMaxScore : static_cast<int>(z);
}

std::array<int, kMatchCount> SelectTenBest(std::span<const uint8_t> z) {
  const int count = z.size() < kRemedySlots ? static_cast<int>(z.size()) : kRemedySlots;
  // The list of remedy numbers, from 1, and beside it the score of each place, swapped
  // together so that a pass reads the scores in order.
  std::array<int, kRemedySlots + 1> x{};
  std::array<uint8_t, kRemedySlots + 1> y{};
  for (int i = 1; i <= count; ++i) {
    x[i] = i;
    y[i] = z[i - 1];
  }
  std::array<int, kMatchCount> best{};
  for (int s = 1; s <= kMatchCount && s <= count; ++s) {
    // A later place replaces the best only when its score is strictly higher: the best is
    // the first place, from s on, that holds the highest score.
    uint8_t top = 0;
#pragma omp simd reduction(max : top)
    for (int t = s; t <= count; ++t) top = y[t] > top ? y[t] : top;
    const auto* first = static_cast<const uint8_t*>(std::memchr(&y[s], top, count - s + 1));
    const int b = static_cast<int>(first - y.data());
    if (b != s) {
      std::swap(x[s], x[b]);
      std::swap(y[s], y[b]);
    }
    best[s - 1] = x[s];
  }
  return best;
}

RemedyMatches CompareProfile(const CaseProfile& profile, const RemedyData& data) {
  CaseProfile copy = profile;
  ApplyAnswerRules(copy);
  const ProfileVector patient = MakeProfileVector(copy, data.passage);
  std::array<uint8_t, kRemedySlots> z{};
  for (int i = 1; i <= data.remedyCount; ++i) {
    z[i - 1] = static_cast<uint8_t>(ScoreIndex(patient, data.remedies.Vector(i)));
  }
  RemedyMatches matches{};
  const auto best = SelectTenBest(std::span<const uint8_t>(z.data(), data.remedyCount));
  for (int i = 0; i < kMatchCount; ++i) {
    if (best[i] == 0) continue;
    matches[i].remedy = static_cast<int16_t>(best[i]);
    matches[i].z = z[best[i] - 1];
    matches[i].chance = data.chance[matches[i].z];
  }
  return matches;
}

}  // namespace lisdor
