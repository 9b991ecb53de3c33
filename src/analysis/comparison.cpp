#include "analysis/comparison.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <utility>

#if LISDOR_X86_KERNELS
#include <immintrin.h>
#endif

#include "analysis/answer_rules.h"
#include "analysis/remedy_lanes.h"
#include "analysis/score_steps.h"
#include "analysis/set_bits.h"

namespace lisdor {

int ScoreIndex(const ProfileVector& patient, const ProfileVector& remedy) {
  const int m = patient.N() < remedy.N() ? patient.N() : remedy.N();
  return ScoreByFormula(ScoreWeight(m), WideDot(patient, remedy));
}

namespace {

// The dots at which the bars are set, highest first: r = 0.22, which ten remedies of the
// patient's own weight reach in most cases while most remedies stay below it, then 0.2,
// reached in nearly every case.
constexpr int64_t kBarDots[] = {22000000, 20000000};

// The dots of the patient with every slot, a bit for each slot whose dot reaches a bar, and
// the slots (from 0) of the remedies among them, in order.
struct Candidates {
  alignas(64) std::array<int32_t, kLaneSlots> dots;
  std::array<uint16_t, kLaneGroups> above;
  int count = 0;
  std::array<int16_t, kLaneSlots + 8> slot;
};

// The places of the selection by swaps, shortened: the first ten slots (0 where a slot was
// not scored), then the later slots (from 0) that score above 0 (or at least a score that the
// tenth best reaches), in order, with their scores.
struct Places {
  int count = 0;
  std::array<int16_t, kRemedySlots> slot;
  std::array<uint8_t, kRemedySlots> z;

  // The first ten slots of the remedies (all when there are fewer), scoring 0.
  int Front(int remedies) {
    const int wanted = remedies < kMatchCount ? remedies : kMatchCount;
    for (int s = 0; s < wanted; ++s) {
      slot[s] = static_cast<int16_t>(s);
      z[s] = 0;
    }
    count = wanted;
    return wanted;
  }
};

// The ten chosen: remedy numbers (0 for a place left empty) and scores.
struct Chosen {
  std::array<int, kMatchCount> remedy{};
  std::array<uint8_t, kMatchCount> z{};
};

// The bits of the slots of group g that hold one of the first count remedies.
unsigned RemedySlots(int g, int count) {
  const int first = g * kLaneWidth;
  if (count >= first + kLaneWidth) return 0xFFFFu;
  return count <= first ? 0u : (1u << (count - first)) - 1;
}

void FindDots(const ProfileVector& patient, const RemedyTable& remedies, int count, int32_t bar,
              Candidates& c) {
  const RemedyLanes& lanes = remedies.lanes;
  lanes.Dots(patient, bar, c.dots.data(), c.above.data());
  // A 32-bit dot is exact when the squares of the two vectors multiply to at most
  // (2^31 - 1)^2: no partial sum can then go beyond 2^31 - 1 (Cauchy-Schwarz). The others
  // are worked out wide and kept within 32 bits, which changes no score: every dot above
  // the top of the score steps scores alike.
  constexpr uint64_t kLargest = uint64_t{0x7FFFFFFF} * 0x7FFFFFFF;
  const uint64_t own = SquareSum(patient);
  const uint64_t limit = own == 0 ? std::numeric_limits<uint64_t>::max() : kLargest / own;
  if (lanes.mostSquares > limit) {
    for (int i = 1; i <= count; ++i) {
      if (lanes.squares[i] <= limit) continue;
      const int64_t dot = std::clamp<int64_t>(WideDot(patient, remedies.Vector(i)),
                                              std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max());
      c.dots[i - 1] = static_cast<int32_t>(dot);
      const unsigned bit = 1u << ((i - 1) % kLaneWidth);
      uint16_t& group = c.above[(i - 1) / kLaneWidth];
      group = static_cast<uint16_t>(dot >= bar ? group | bit : group & ~bit);
    }
  }
}

// The bits again from the dots for a lower bar.
void LowerBar(int32_t bar, Candidates& c) {
  for (int g = 0; g < kLaneGroups; ++g) {
    unsigned bits = 0;
    for (int l = 0; l < kLaneWidth; ++l) bits |= (c.dots[g * kLaneWidth + l] >= bar ? 1u : 0u) << l;
    c.above[g] = static_cast<uint16_t>(bits);
  }
}

// Lists the slots whose bit is set among the first count (the remedies'). Each group's bits
// are read whole: a byte of them read alone, just after they were written, would wait for
// the write to reach the cache.
void ListCandidates(int count, Candidates& c) {
  const BytePlaces& places = TheBytePlaces();
  c.count = 0;
  for (int g = 0; g < kLaneGroups; ++g) {
    const unsigned bits = c.above[g] & RemedySlots(g, count);
    c.count = AppendSetBits(places, bits & 0xFF, g * kLaneWidth, c.slot.data(), c.count);
    c.count = AppendSetBits(places, bits >> 8, g * kLaneWidth + 8, c.slot.data(), c.count);
  }
}

// Scores the candidates into the places: a slot among the first wanted takes its score, a
// later one is listed when it scores least or more. Returns how many candidates have at
// least as many usable answers as the patient.
int ScoreCandidates(const ProfileVector& patient, const RemedyLanes& lanes, const Candidates& c,
                    int wanted, int least, Places& out) {
  const ScoreSteps& steps = ScoreSteps::Get();
  const int n = patient.N();
  // The weight of the usable answers on both sides is the lower of the two sides' own: a
  // weight never falls as the answers grow.
  const long own = steps.Weight(n);
  const int count = c.count;
  const int16_t* slots = c.slot.data();
  const int32_t* dots = c.dots.data();
  int16_t* outSlot = out.slot.data();
  uint8_t* outZ = out.z.data();
  int listed = out.count;
  int reaching = 0;
  for (int i = 0; i < count; ++i) {
    const int s = slots[i];
    const int32_t dot = dots[s];  // a candidate's dot reaches the lowest bar, kLow
    reaching += lanes.n[s + 1] >= n ? 1 : 0;
    const long k = lanes.weight[s + 1] < own ? lanes.weight[s + 1] : own;
    const int z = k <= ScoreSteps::kMaxWeight ? steps.ScoreFromLow(k, dot) : ScoreByFormula(k, dot);
    // A slot among the first wanted keeps its place; a later one is listed.
    const bool front = s < wanted;
    outSlot[listed] = static_cast<int16_t>(s);
    outZ[front ? s : listed] = static_cast<uint8_t>(z);
    listed += !front && z >= least ? 1 : 0;
  }
  out.count = listed;
  return reaching;
}

#if LISDOR_X86_KERNELS
// The selection when no first-ten place scores as much as the tenth best: every place that a
// step moves (from the first ten) then scores less than each place chosen, so no listed place
// moves before it is chosen, and the ten are the listed places in order of score, equal ones
// in their order. The rank of a listed place is the number of listed places that score more,
// plus those before it that score the same: one compare of all of them a place. False, and
// nothing chosen, when some first-ten place scores as much as the tenth best, or when the
// listed places are fewer than ten or more than 32.
__attribute__((target("avx2,popcnt"))) bool Avx2SelectListed(const Places& p, int wanted,
                                                             Chosen& chosen) {
  const int listed = p.count - wanted;
  if (wanted != kMatchCount || listed < kMatchCount || listed > 32) return false;
  const __m256i index =
      _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                       22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
  // The listed scores (at most 46), and -1 beyond the last place, below every score.
  const __m256i beyond = _mm256_cmpgt_epi8(index, _mm256_set1_epi8(static_cast<char>(listed - 1)));
  const __m256i z = _mm256_or_si256(
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&p.z[kMatchCount])), beyond);
  // A rank of 10 or more is written to the places after the ten, left unread.
  std::array<int16_t, 32> slot;
  std::array<uint8_t, 32> score;
  for (int i = 0; i < listed; ++i) {
    const uint8_t own = p.z[kMatchCount + i];
    const __m256i v = _mm256_set1_epi8(static_cast<char>(own));
    const auto higher = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(z, v)));
    const auto same = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(z, v)));
    const int r = _mm_popcnt_u32(higher) + _mm_popcnt_u32(same & ((uint32_t{1} << i) - 1));
    slot[r] = p.slot[kMatchCount + i];
    score[r] = own;
  }
  uint8_t front = 0;
  for (int s = 0; s < kMatchCount; ++s) front = p.z[s] > front ? p.z[s] : front;
  if (front >= score[kMatchCount - 1]) return false;
  for (int s = 0; s < kMatchCount; ++s) {
    chosen.remedy[s] = slot[s] + 1;
    chosen.z[s] = score[s];
  }
  return true;
}
#endif

// The selection by swaps on a shortened list: the first ten places, then the later places
// that score above 0 or at least a score that the tenth best reaches. A later place that scores
// less than the tenth best score is never chosen: at each of the ten steps some place left holds at
// least the tenth best score, and the step takes the first place holding the highest score left.
// Nor is it ever moved: a step swaps only the place being filled (one of the first ten) with the
// chosen one. So the selection on the shortened list, which keeps the order of its places, is the
// same as on the whole list; and a score below the tenth best may be missing (0) from the places.
Chosen SelectAmong(Places& p, int wanted) {
  Chosen chosen;
#if LISDOR_X86_KERNELS
  if (WithAvx2(ActiveDotKernel()) && Avx2SelectListed(p, wanted, chosen)) return chosen;
#endif
  if (p.count <= 64) {
    // The places left that hold each score, as the bits of a word, and the scores held. The
    // scores are taken from the highest down: the places that hold one are taken in order
    // (a step swaps a lower score from the place filled to the place taken, which leaves the
    // others of the score where they were), and the next highest is taken when none is left.
    std::array<uint64_t, kMaxScore + 1> at;
    uint64_t held = 0;
    for (int t = 0; t < p.count; ++t) at[p.z[t]] = 0;
    for (int t = 0; t < p.count; ++t) {
      at[p.z[t]] |= uint64_t{1} << t;
      held |= uint64_t{1} << p.z[t];
    }
    uint64_t left = 0;  // the places not yet taken that hold the score v
    int v = 0;
    for (int s = 0; s < wanted; ++s) {
      const int next = 63 - std::countl_zero(held | 1);
      const bool up = left == 0;
      v = up ? next : v;
      left = up ? at[next] : left;
      held = up ? held & ~(uint64_t{1} << next) : held;
      const int b = std::countr_zero(left);
      left &= left - 1;
      // Place s is filled from place b; the lower score u that was there moves to place b.
      const uint8_t u = p.z[s];
      at[u] ^= b != s ? (uint64_t{1} << s) | (uint64_t{1} << b) : 0;
      chosen.remedy[s] = p.slot[b] + 1;
      chosen.z[s] = static_cast<uint8_t>(v);
      p.slot[b] = p.slot[s];
      p.z[b] = u;
    }
    return chosen;
  }
  for (int s = 0; s < wanted; ++s) {
    // The best so far held aside, so that each step of the pass waits on no load.
    int b = s;
    uint8_t top = p.z[s];
    for (int t = s + 1; t < p.count; ++t) {
      const bool higher = p.z[t] > top;
      b = higher ? t : b;
      top = higher ? p.z[t] : top;
    }
    chosen.remedy[s] = p.slot[b] + 1;
    chosen.z[s] = top;
    std::swap(p.slot[s], p.slot[b]);
    std::swap(p.z[s], p.z[b]);
  }
  return chosen;
}

}  // namespace

std::array<uint8_t, kRemedySlots> ScoreRemedies(const ProfileVector& patient,
                                                const RemedyTable& remedies, int count) {
  if (count > kRemedySlots) count = kRemedySlots;
  Candidates c;
  FindDots(patient, remedies, count, static_cast<int32_t>(ScoreSteps::kLow), c);
  ListCandidates(count, c);
  Places places;
  ScoreCandidates(patient, remedies.lanes, c, 0, 1, places);
  std::array<uint8_t, kRemedySlots> z{};
  for (int i = 0; i < places.count; ++i) z[places.slot[i]] = places.z[i];
  return z;
}

std::array<int, kMatchCount> SelectTenBest(std::span<const uint8_t> z) {
  Places places;
  const int count = z.size() < kRemedySlots ? static_cast<int>(z.size()) : kRemedySlots;
  const int wanted = places.Front(count);
  for (int s = 0; s < wanted; ++s) places.z[s] = z[s];
  for (int s = wanted; s < count; ++s) {
    places.slot[places.count] = static_cast<int16_t>(s);
    places.z[places.count] = z[s];
    places.count += z[s] != 0 ? 1 : 0;
  }
  return SelectAmong(places, wanted).remedy;
}

RemedyMatches CompareVector(const ProfileVector& patient, const RemedyData& data) {
  const int count = data.remedyCount < kRemedySlots ? data.remedyCount : kRemedySlots;
  Places places;
  const int wanted = places.Front(count);
  if (patient.N() >= kMinComparedAnswers) {
    // A remedy scores at least z0 only when its dot reaches the first dot of z0 at the
    // patient's own weight: no remedy weighs more, and a score never falls as the weight or
    // the dot grows. When ten remedies of that weight (as many usable answers as the
    // patient, or more) reach that bar, they score at least z0, so the tenth best score is
    // at least z0: a remedy below the bar cannot be among the ten and is not scored, and
    // one that scores less than z0 is not listed. Otherwise the next bar is tried, and
    // after the last every remedy that can score above 0 is scored.
    const ScoreSteps& steps = ScoreSteps::Get();
    const RemedyLanes& lanes = data.remedies.lanes;
    const bool barred = patient.N() <= kMaxUsableAnswers;
    const long own = steps.Weight(patient.N());
    size_t tried = 0;
    int32_t bar = std::numeric_limits<int32_t>::max();
    int least = 1;
    bool lowest = false;
    // The next bar below the one set (a bar no lower is passed over), else the lowest.
    const auto nextBar = [&] {
      const int32_t above = bar;
      while (barred && tried < std::size(kBarDots)) {
        least = steps.Score(own, kBarDots[tried++]);
        bar = static_cast<int32_t>(steps.FirstDot(own, least));
        if (bar < above) return;
      }
      least = 1;
      bar = static_cast<int32_t>(ScoreSteps::kLow);
      lowest = true;
    };
    nextBar();
    Candidates c;
    FindDots(patient, data.remedies, count, bar, c);
    ListCandidates(count, c);
    while (ScoreCandidates(patient, lanes, c, wanted, least, places) < kMatchCount && !lowest) {
      nextBar();
      LowerBar(bar, c);
      ListCandidates(count, c);
      places.Front(count);
    }
  }
  RemedyMatches matches{};
  const Chosen chosen = SelectAmong(places, wanted);
  for (int i = 0; i < kMatchCount; ++i) {
    if (chosen.remedy[i] == 0) continue;
    matches[i].remedy = static_cast<int16_t>(chosen.remedy[i]);
    matches[i].z = chosen.z[i];
    matches[i].chance = data.chance[matches[i].z];
  }
  return matches;
}

RemedyMatches CompareProfile(const CaseProfile& profile, const RemedyData& data) {
  const CaseProfile copy = RuledCopy(profile);
  // Fewer than 11 usable answers: nothing scores, and the sums are not needed.
  return CompareVector(MakeProfileVector(copy, data.passage, kMinComparedAnswers), data);
}

}  // namespace lisdor
