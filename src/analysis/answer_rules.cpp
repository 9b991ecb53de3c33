#include "analysis/answer_rules.h"

#include <array>
#include <iterator>
#include <utility>

#include "analysis/profile_vector.h"
#include "analysis/remedy_lanes.h"

#if LISDOR_X86_KERNELS
#include <immintrin.h>
#endif

namespace lisdor {

// Both rules are written with masks rather than branches: the answers of a case are not
// predictable, and the comparison applies the rules to every case.
void ExclusivePair(CaseProfile& answers, int a, int b) {
  const uint8_t oldA = answers[a], oldB = answers[b];
  const unsigned clearA = (SignedAnswer(oldA) < 0) & (SignedAnswer(oldB) > 0);
  const auto newA = static_cast<uint8_t>(oldA & (clearA - 1));
  const unsigned clearB = (SignedAnswer(oldB) < 0) & (SignedAnswer(newA) > 0);
  answers[a] = newA;
  answers[b] = static_cast<uint8_t>(oldB & (clearB - 1));
}

void Implication(CaseProfile& answers, int a, int b) {
  const uint8_t oldA = answers[a], oldB = answers[b];
  const int va = SignedAnswer(oldA);
  const unsigned raise = (va > 0) & (SignedAnswer(oldB) < va);
  const unsigned keep = raise - 1;  // all ones when b stays
  answers[b] = static_cast<uint8_t>((oldB & keep) | (oldA & ~keep));
}

namespace {

enum class Rule { Pair, Implies };
struct AnswerRule {
  Rule kind;
  int a, b;
};

constexpr AnswerRule kRules[] = {
    {Rule::Pair, 1, 2},        {Rule::Pair, 3, 4},        {Rule::Pair, 5, 6},
    {Rule::Pair, 10, 11},      {Rule::Pair, 15, 16},      {Rule::Pair, 40, 41},
    {Rule::Pair, 47, 49},      {Rule::Pair, 48, 50},      {Rule::Pair, 53, 66},
    {Rule::Pair, 54, 55},      {Rule::Pair, 56, 57},      {Rule::Pair, 62, 64},
    {Rule::Pair, 63, 65},      {Rule::Implies, 68, 67},   {Rule::Implies, 69, 67},
    {Rule::Implies, 70, 67},   {Rule::Implies, 71, 67},   {Rule::Implies, 72, 67},
    {Rule::Implies, 73, 67},   {Rule::Implies, 74, 67},   {Rule::Pair, 98, 99},
    {Rule::Pair, 142, 143},    {Rule::Pair, 144, 145},    {Rule::Implies, 141, 140},
    {Rule::Implies, 140, 139}, {Rule::Implies, 150, 149}, {Rule::Implies, 153, 152},
    {Rule::Implies, 154, 152}, {Rule::Implies, 155, 152}, {Rule::Implies, 155, 148},
    {Rule::Pair, 158, 159},    {Rule::Pair, 167, 168},    {Rule::Pair, 170, 171},
    {Rule::Pair, 172, 173},    {Rule::Implies, 180, 266}, {Rule::Pair, 183, 184},
    {Rule::Pair, 192, 193},    {Rule::Implies, 188, 187}, {Rule::Pair, 208, 209},
    {Rule::Pair, 230, 233},    {Rule::Pair, 231, 233},    {Rule::Pair, 232, 233},
    {Rule::Implies, 221, 86},  {Rule::Implies, 221, 93},  {Rule::Implies, 222, 88},
    {Rule::Pair, 242, 243},    {Rule::Implies, 234, 240}, {Rule::Pair, 246, 247},
    {Rule::Pair, 246, 248},    {Rule::Pair, 247, 248},    {Rule::Pair, 249, 251},
    {Rule::Pair, 250, 252},    {Rule::Pair, 253, 254},    {Rule::Pair, 255, 256},
    {Rule::Pair, 262, 263},    {Rule::Pair, 264, 265},
};
static_assert(sizeof(kRules) / sizeof(kRules[0]) == 56);

// The rules written out one after the other with their symptoms as constants, so that the
// compiler keeps in registers the answers that several rules in a row read and write.
template <size_t... I>
void ApplyInOrder(CaseProfile& answers, std::index_sequence<I...>) {
  ((kRules[I].kind == Rule::Pair ? ExclusivePair(answers, kRules[I].a, kRules[I].b)
                                 : Implication(answers, kRules[I].a, kRules[I].b)),
   ...);
}

// The rules as one step on every answer at once. An exclusive pair only ever sets a symptom
// that is not answered to 0, so no symptom's sign above 0 changes through one: a symptom of
// the pairs ends at 0 when it is not answered and some partner of it is above 0, else as it
// was. An implication raises its symptom to the other's grade; the implying one may itself
// have been raised by an earlier rule, by grades of its own sources. So a symptom that is
// implied ends at the largest of its own answer and the grades above 0 of all its sources.
// That holds while no symptom is both in a pair and implied, which Maps checks too.
constexpr int kBlocks = 9;  // 278 answers in vectors of 32, the last one from 246 on
constexpr int kBlockBytes = 32;
constexpr int BlockStart(int b) {
  return b < kBlocks - 1 ? kBlockBytes * b : kMaxSymptoms - kBlockBytes;
}
constexpr int kMaxOffsets = 24;

struct RuleMaps {
  // The distances from a symptom to its partners and sources, and for each block and distance
  // the places (as mask bytes) whose partner or source lies that far on.
  int offsetCount = 0;
  std::array<int, kMaxOffsets> offsets{};
  std::array<std::array<std::array<int8_t, kBlockBytes>, kMaxOffsets>, kBlocks> partner{};
  std::array<std::array<std::array<int8_t, kBlockBytes>, kMaxOffsets>, kBlocks> source{};
  bool sound = true;

  constexpr int Offset(int d) {
    for (int i = 0; i < offsetCount; ++i) {
      if (offsets[i] == d) return i;
    }
    offsets[offsetCount] = d;
    return offsetCount++;
  }
  // Marks symptom s (1..278) in every block that holds it.
  constexpr void Mark(bool isPartner, int s, int d) {
    const int i = Offset(d);
    for (int b = 0; b < kBlocks; ++b) {
      const int p = s - 1 - BlockStart(b);
      if (p < 0 || p >= kBlockBytes) continue;
      (isPartner ? partner : source)[b][i][p] = -1;
    }
  }
};

constexpr RuleMaps Maps() {
  RuleMaps m;
  bool paired[kMaxSymptoms + 1] = {};
  bool implied[kMaxSymptoms + 1] = {};
  bool sources[kMaxSymptoms + 1][kMaxSymptoms + 1] = {};  // sources[b][a]: a raises b
  for (const AnswerRule& r : kRules) {
    if (r.kind == Rule::Pair) {
      paired[r.a] = paired[r.b] = true;
      m.Mark(true, r.a, r.b - r.a);
      m.Mark(true, r.b, r.a - r.b);
    } else {
      implied[r.b] = true;
      sources[r.b][r.a] = true;
      for (int a = 1; a <= kMaxSymptoms; ++a) sources[r.b][a] = sources[r.b][a] || sources[r.a][a];
    }
  }
  for (int b = 1; b <= kMaxSymptoms; ++b) {
    m.sound = m.sound && !(paired[b] && implied[b]);
    for (int a = 1; a <= kMaxSymptoms; ++a) {
      if (sources[b][a]) m.Mark(false, b, a - b);
    }
  }
  // Where a block's answers d places on run past the profile's ends, they are taken from the
  // block itself: each marked place's partner or source must then lie within the block.
  for (int b = 0; b < kBlocks; ++b) {
    for (int i = 0; i < m.offsetCount; ++i) {
      const int d = m.offsets[i];
      if (BlockStart(b) + d >= 0 && BlockStart(b) + d + kBlockBytes <= kMaxSymptoms) continue;
      for (int p = 0; p < kBlockBytes; ++p) {
        const bool marked = m.partner[b][i][p] != 0 || m.source[b][i][p] != 0;
        m.sound = m.sound && (!marked || (p + d >= 0 && p + d < kBlockBytes && d > -16 && d < 16));
      }
    }
  }
  return m;
}

constexpr RuleMaps kMaps = Maps();
static_assert(kMaps.sound && kMaps.offsetCount <= kMaxOffsets);

constexpr bool Any(const std::array<int8_t, kBlockBytes>& mask) {
  for (int8_t m : mask) {
    if (m != 0) return true;
  }
  return false;
}

#if LISDOR_X86_KERNELS
// The answers D places on from each place of block B: read from the profile where that stays
// within it, else moved within the block's vector v with zeros shifted in (Maps checked that
// no marked place then looks beyond the block).
template <int B, int D>
__attribute__((target("avx2"))) inline __m256i At(const uint8_t* in, __m256i v) {
  constexpr int from = BlockStart(B) + D;
  if constexpr (from >= 0 && from + kBlockBytes <= kMaxSymptoms) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + from));
  } else if constexpr (D > 0 && D < 16) {
    return _mm256_alignr_epi8(_mm256_permute2x128_si256(v, v, 0x81), v, D);
  } else {
    static_assert(D < 0 && D > -16, "a partner or source beyond the answers");
    return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(v, v, 0x08), 16 + D);
  }
}

template <int B, int I>
__attribute__((target("avx2"))) inline void TakeOffset(const uint8_t* in, __m256i v,
                                                       __m256i& partnerAbove, __m256i& highest) {
  constexpr bool pairs = Any(kMaps.partner[B][I]);
  constexpr bool implies = Any(kMaps.source[B][I]);
  if constexpr (pairs || implies) {
    const __m256i other = At<B, kMaps.offsets[I]>(in, v);
    const __m256i above = _mm256_cmpgt_epi8(other, _mm256_setzero_si256());
    if constexpr (pairs) {
      const __m256i mask =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kMaps.partner[B][I].data()));
      partnerAbove = _mm256_or_si256(partnerAbove, _mm256_and_si256(above, mask));
    }
    if constexpr (implies) {
      const __m256i mask =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kMaps.source[B][I].data()));
      highest = _mm256_max_epi8(highest, _mm256_blendv_epi8(_mm256_set1_epi8(-128), other,
                                                            _mm256_and_si256(above, mask)));
    }
  }
}

template <int B, size_t... I>
__attribute__((target("avx2"))) inline void RuleBlock(const uint8_t* in, uint8_t* out,
                                                      std::index_sequence<I...>) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + BlockStart(B)));
  __m256i partnerAbove = _mm256_setzero_si256();
  __m256i highest = _mm256_set1_epi8(-128);
  (TakeOffset<B, static_cast<int>(I)>(in, v, partnerAbove, highest), ...);
  const __m256i cleared =
      _mm256_and_si256(partnerAbove, _mm256_cmpgt_epi8(_mm256_setzero_si256(), v));
  const __m256i ruled = _mm256_max_epi8(_mm256_andnot_si256(cleared, v), highest);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + BlockStart(B)), ruled);
}

template <size_t... B>
__attribute__((target("avx2"))) void Avx2RuledCopy(const uint8_t* in, uint8_t* out,
                                                   std::index_sequence<B...>) {
  (RuleBlock<static_cast<int>(B)>(in, out, std::make_index_sequence<kMaps.offsetCount>()), ...);
}
#endif

}  // namespace

void ApplyAnswerRules(CaseProfile& answers) {
  ApplyInOrder(answers, std::make_index_sequence<std::size(kRules)>());
}

CaseProfile RuledCopy(const CaseProfile& answers) {
  CaseProfile out = answers;
#if LISDOR_X86_KERNELS
  if (WithAvx2(ActiveDotKernel())) {
    Avx2RuledCopy(answers.bytes.data(), out.bytes.data(), std::make_index_sequence<kBlocks>());
    return out;
  }
#endif
  ApplyAnswerRules(out);
  return out;
}

bool NamedByAnswerRule(int s) {
  for (const AnswerRule& r : kRules) {
    if (r.a == s || r.b == s) return true;
  }
  return false;
}

int AnsweredAfterRules(const CaseProfile& answers) {
  return AnsweredCount(RuledCopy(answers));
}

}  // namespace lisdor
