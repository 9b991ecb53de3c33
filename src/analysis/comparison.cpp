#include "analysis/comparison.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "analysis/answer_rules.h"

namespace lisdor {

namespace {

// k = round(5 * sqrt(m - 10)) for the smaller usable count m = 11..30 (0 below 11).
const std::array<int, kMaxUsableAnswers + 1>& ScoreFactors() {
  static const auto table = [] {
    std::array<int, kMaxUsableAnswers + 1> t{};
    for (int m = 11; m <= kMaxUsableAnswers; ++m) {
      t[m] = static_cast<int>(std::lround(5 * std::sqrt(static_cast<double>(m - 7 - 3))));
    }
    return t;
  }();
  return table;
}

// The score index for the smaller usable count m and the dot product of the two vectors.
int ScoreFromDot(int m, int64_t dot) {
  if (m < 11) return 0;  // n = m - 7 below 4
  const int k = m <= kMaxUsableAnswers
                    ? ScoreFactors()[m]
                    : static_cast<int>(std::lround(5 * std::sqrt(static_cast<double>(m - 10))));
  if (k == 0) return 0;
  double r = static_cast<double>(dot) / 100000000.0;
  if (r <= 0.1) return 0;
  if (r > 0.9999) r = 0.9999;
  const auto z = std::lround(static_cast<double>(k) * std::log((1 + r) / (1 - r)));
  return z > kMaxScore ? kMaxScore : static_cast<int>(z);
}

int64_t Dot(const ProfileVector& a, const ProfileVector& b) {
  int64_t dot = 0;
  for (int i = 1; i <= kDimensions; ++i) dot += static_cast<int64_t>(a.words[i]) * b.words[i];
  return dot;
}

// The same sum in 32 bits, for vectors whose lengths make every partial sum fit (by
// Cauchy-Schwarz no partial sum exceeds the product of the lengths).
int32_t Dot32(const ProfileVector& a, const ProfileVector& b) {
  int32_t dot = 0;
  for (int i = 1; i <= kDimensions; ++i) dot += int32_t{a.words[i]} * int32_t{b.words[i]};
  return dot;
}

int64_t SquaredLength(const ProfileVector& v) {
  return Dot(v, v);
}

// Below (2^31)^2 with a margin for the rounding of the product.
constexpr double kDot32Limit = 4.0e18;

}  // namespace

int ScoreIndex(const ProfileVector& patient, const ProfileVector& remedy) {
  const int m = patient.N() < remedy.N() ? patient.N() : remedy.N();
  return ScoreFromDot(m, Dot(patient, remedy));
}

std::array<int, kMatchCount> SelectTenBest(std::span<const uint8_t> z) {
  const int count = z.size() < kRemedySlots ? static_cast<int>(z.size()) : kRemedySlots;
  // x is the list of remedy numbers and zx their scores in the same order, so that the scan
  // for the best runs over one contiguous array.
  std::array<int, kRemedySlots + 1> x{};
  std::array<uint8_t, kRemedySlots + 1> zx{};
  for (int i = 1; i <= count; ++i) {
    x[i] = i;
    zx[i] = z[i - 1];
  }
  std::array<int, kMatchCount> best{};
  for (int s = 1; s <= kMatchCount && s <= count; ++s) {
    // The first place from s on that holds the highest score: a later one replaces the best
    // only when it is strictly higher.
    uint8_t top = 0;
    for (int t = s; t <= count; ++t) top = zx[t] > top ? zx[t] : top;
    const auto* first = static_cast<const uint8_t*>(std::memchr(&zx[s], top, count - s + 1));
    const int b = static_cast<int>(first - zx.data());
    if (b != s) {
      std::swap(x[s], x[b]);
      std::swap(zx[s], zx[b]);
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
  const auto patientSquare = static_cast<double>(SquaredLength(patient));
  for (int i = 1; i <= data.remedyCount; ++i) {
    const ProfileVector& remedy = data.remedies.vectors[i];
    const int m = patient.N() < remedy.N() ? patient.N() : remedy.N();
    if (m < 11) continue;  // z = 0 whatever the vectors
    const bool fits32 = patientSquare * static_cast<double>(data.remedies.squares[i]) < kDot32Limit;
    const int64_t dot = fits32 ? Dot32(patient, remedy) : Dot(patient, remedy);
    z[i - 1] = static_cast<uint8_t>(ScoreFromDot(m, dot));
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
