/*
 * Loads the built projection and materia medica, rebuilds the remedy vectors in memory and
 * measures how well the program's own comparison finds each remedy again. Loading fills the
 * profiles and names first and applies the projection last, since the vectors are computed from
 * the profiles. The evaluation then enters each profile as it is and perturbed, and compares the
 * vectors pair by pair. Remedies are numbered from 1 but stored from index 0, hence the n - 1 in
 * the lookups. The random cases derive from the seed, so a run can be repeated.
 */
#include "tool/data/evaluate.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "analysis/profile_vector.h"
#include "platform/cp850.h"
#include "platform/printable_text.h"
#include "records/dossier_image.h"
#include "records/mmh_file.h"
#include "tool/data/evaluate_robust.h"
#include "tool/data/guided_evaluation.h"
#include "tool/data/line_measure.h"
#include "tool/data/near_copies.h"
#include "tool/data/seeded_random.h"
#include "tool/data/source_text.h"
#include "tool/number_argument.h"
#include "tool/tool_commands.h"

namespace lisdor::data {

namespace {

// Used when --seed is not given, so that plain runs draw the same cases and their figures can be
// compared.
constexpr uint64_t kDefaultSeed = 20000801;

// The correlation of two remedies' vectors (each of length about 10000).
double Correlation(const RemedyData& r, int a, int b) {
  const ProfileVector va = r.remedies.Vector(a);
  const ProfileVector vb = r.remedies.Vector(b);
  int32_t dot = 0;
  // No partial sum can exceed the product of the two lengths, about 1e8, so int32_t, which reaches
  // about 2.1e9, is wide enough.
  for (int k = 1; k <= kDimensions; ++k) dot += int32_t{va.words[k]} * vb.words[k];
  // The lengths multiply to 10000 * 10000 = 1e8, so the division brings the product back to about
  // -1..1: a dot of 80000000 gives 0.80.
  return dot / 1e8;
}

}  // namespace

std::string LoadEvaluationData(const std::string& dir, EvaluationData& data) {
  // Both sizes are checked before the copies further down, which write as many bytes as were read
  // into buffers of fixed size.
  auto passage = ReadWholeFile(dir + "/Passage6.Dta");
  if (!passage || passage->size() != kPassageFileSize) return dir + "/Passage6.Dta illisible";
  auto mmh = ReadWholeFile(dir + "/MMH.Lsr");
  if (!mmh || mmh->size() != kImageSize) return dir + "/MMH.Lsr illisible";
  DossierImage image;
  std::copy(mmh->begin(), mmh->end(), reinterpret_cast<char*>(image.bytes()));
  // A smaller count is refused because the loop below reads each number from 1 to the full
  // capacity.
  if (image.Count() < kMmhCapacity) return dir + "/MMH.Lsr a moins de 398 remèdes";
  for (int n = 1; n <= kMmhCapacity; ++n) {
    data.profiles.push_back(image.Answers(n));
    const PatientName name = image.Name(n);
    std::string text(name.begin(), name.end());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    data.names.push_back(text);
  }
  PassageTable table;
  std::copy(passage->begin(), passage->end(), reinterpret_cast<char*>(table.bytes.data()));
  UseProjection(table, data);
  return "";
}

// Rebuilds the vectors from the profiles already held, so it can be called again on loaded data to
// try another projection. The table is set and prepared before the rebuild, which asks for the
// answers by remedy number through the callback.
void UseProjection(const PassageTable& passage, EvaluationData& data) {
  RemedyData& r = *data.remedy;
  r.passage = passage;
  r.passage.Prepare();
  r.passageLoaded = true;
  r.chance = MakeChanceTable();
  const int count = static_cast<int>(data.profiles.size());
  RebuildRemedyTable(r, count, [&](int n, CaseProfile& answers) {
    answers = data.profiles[static_cast<size_t>(n - 1)];
  });
  r.remedyCount = static_cast<int16_t>(count);
  r.remediesLoaded = true;
}

CaseProfile PerturbedCase(const CaseProfile& profile, uint64_t seed) {
  // One generator serves the shuffle and then the grades, so adding, dropping or reordering a draw
  // changes the cases that a given seed produces.
  SeededRandom random{seed};
  std::vector<int> answered;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    if (profile[s] != kNotAnswered) answered.push_back(s);
  }
  // Fisher-Yates with the seeded generator, then the first 70 % (halves rounded up) kept.
  for (size_t i = answered.size(); i > 1; --i) {
    std::swap(answered[i - 1], answered[static_cast<size_t>(random.Below(static_cast<int>(i)))]);
  }
  // Whole-number rounding of 0.7 n: 10 answers give 75 / 10 = 7, 5 give 40 / 10 = 4 (3.5 rounded
  // up), and none give 0.
  const size_t keep = (answered.size() * 7 + 5) / 10;
  CaseProfile c;
  for (size_t i = 0; i < keep; ++i) {
    const int s = answered[i];
    // The draw moves the grade by -1, 0 or 1. The clamp stops 0 from becoming -1 and 9 from
    // becoming 10, so a grade at either end stays put for two of the three draws.
    const int grade = std::clamp(profile[s] + random.Below(3) - 1, 0, 9);
    c[s] = static_cast<uint8_t>(grade);
  }
  return c;
}

int RankOf(const RemedyData& data, const CaseProfile& caseProfile, int remedy) {
  const RemedyMatches matches = CompareProfile(caseProfile, data);
  for (int i = 0; i < kMatchCount; ++i) {
    if (matches[static_cast<size_t>(i)].remedy == remedy) return i + 1;
  }
  // Callers must test for at least 1 as well as for an upper limit, or an absent remedy would pass
  // as one of the first three.
  return 0;
}

Evaluation Evaluate(const EvaluationData& data, uint64_t seed) {
  const RemedyData& r = *data.remedy;
  Evaluation e;
  double ties = 0;
  for (int i = 1; i <= r.remedyCount; ++i) {
    const CaseProfile& own = data.profiles[static_cast<size_t>(i - 1)];
    const RemedyMatches matches = CompareProfile(own, r);
    ++e.selfCases;
    // A remedy that shares the best score but is listed behind another counts as a miss; the tie
    // count below shows how often scores are shared.
    if (matches[0].remedy == i) {
      ++e.selfTop1;
    } else {
      // The two lists grow in step: selfWinners[k] is the remedy that came before selfMisses[k].
      e.selfMisses.push_back(i);
      e.selfWinners.push_back(matches[0].remedy);
    }
    // How many remedies share the best score of this case.
    const ProfileVector p = MakeProfileVector(RuledCopy(own), r.passage);
    int shared = 0;
    for (int k = 1; k <= r.remedyCount; ++k) {
      // The comparison adds 0 or 1. The leader itself is counted, so a result of 1 means that it
      // has the best score alone.
      shared += ScoreIndex(p, r.remedies.Vector(k)) == matches[0].z;
    }
    ties += shared;

    ++e.perturbedCases;
    // Each remedy has a seed of its own, so its case depends neither on the loop order nor on the
    // other remedies.
    const int rank = RankOf(r, PerturbedCase(own, CaseSeed(seed, i)), i);
    if (rank >= 1 && rank <= 3) {
      ++e.perturbedTop3;
    } else {
      e.perturbedMisses.push_back(i);
    }
  }
  e.tiesAtTop = e.selfCases > 0 ? ties / e.selfCases : 0;
  e.closePairs = ClosePairs(r);
  e.pairsAbove80 = static_cast<int>(e.closePairs.size());
  // Starting b after a takes each pair once and leaves out a remedy with itself: 398 remedies make
  // 398 * 397 / 2 = 79003 pairs.
  for (int a = 1; a <= r.remedyCount; ++a) {
    for (int b = a + 1; b <= r.remedyCount; ++b) {
      const double corr = Correlation(r, a, b);
      // The strict test keeps the first of equally close pairs. As closest starts at 0, closestA
      // and closestB stay 0 when no pair correlates positively.
      if (corr > e.closest) {
        e.closest = corr;
        e.closestA = a;
        e.closestB = b;
      }
    }
  }
  return e;
}

std::vector<Evaluation::ClosePair> ClosePairs(const RemedyData& r) {
  std::vector<Evaluation::ClosePair> pairs;
  for (int a = 1; a <= r.remedyCount; ++a) {
    for (int b = a + 1; b <= r.remedyCount; ++b) {
      const double corr = Correlation(r, a, b);
      if (corr > 0.80) pairs.push_back({a, b, corr});
    }
  }
  return pairs;
}

std::string SummaryLine(const Evaluation& e) {
  char line[160];
  std::snprintf(line, sizeof line,
                "premier pour son profil : %d/%d ; parmi les trois premiers perturbé : %d/%d ; "
                "ex aequo en tête : %s",
                e.selfTop1, e.selfCases, e.perturbedTop3, e.perturbedCases,
                tool::FrenchDecimal(e.tiesAtTop, 2).c_str());
  return line;
}

}  // namespace lisdor::data

namespace lisdor::tool {

int RunEvaluate(const Args& args) {
  std::string dir = ".";
  uint64_t seed = data::kDefaultSeed;
  bool verbose = false, lines = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" && i + 1 < args.size()) {
      dir = args[++i];
    } else if (args[i] == "--seed" && i + 1 < args.size()) {
      // The index moves to the value first, so args[i] in the message below is the refused text
      // and not the option.
      const std::optional<uint64_t> value = ParseWhole(args[++i]);
      if (!value) {
        std::fprintf(stderr, "lisdor-tool evaluate : --seed demande un nombre entier, pas %s\n",
                     QuotedInput(args[i]).c_str());
        return 2;
      }
      seed = *value;
    } else if (args[i] == "--verbose") {
      verbose = true;
    } else if (args[i] == "--lines") {
      lines = true;
    } else {
      std::fprintf(stderr, "lisdor-tool evaluate : argument inconnu %s\n",
                   QuotedInput(args[i]).c_str());
      return 2;
    }
  }
  data::EvaluationData d;
  if (const std::string error = data::LoadEvaluationData(dir, d); !error.empty()) {
    std::fprintf(stderr, "lisdor-tool evaluate : %s\n", error.c_str());
    return 1;
  }
  // The line measure replaces the whole report: nothing below runs, and --verbose has no effect on
  // it.
  if (lines) {
    std::printf("%s", data::LineMeasureTable(data::MeasureLines(d, seed), dir, kMaxSymptoms).c_str());
    return 0;
  }
  const data::Evaluation e = data::Evaluate(d, seed);
  auto name = [&](int n) { return Cp850ToUtf8(d.names[static_cast<size_t>(n - 1)]); };
  std::printf("remèdes comparés : %d (graine %llu)\n", d.remedy->remedyCount,
              static_cast<unsigned long long>(seed));
  std::printf("premier pour son propre profil : %d ; manqués : %zu\n", e.selfTop1,
              e.selfMisses.size());
  for (size_t i = 0; i < e.selfMisses.size(); ++i) {
    std::printf("  %s devancé par %s\n", name(e.selfMisses[i]).c_str(),
                name(e.selfWinners[i]).c_str());
  }
  std::printf("parmi les trois premiers après perturbation : %d ; manqués : %zu\n", e.perturbedTop3,
              e.perturbedMisses.size());
  if (verbose) {
    for (int n : e.perturbedMisses) std::printf("  %s\n", name(n).c_str());
  }
  // Zero means that no closest pair was found; looking up its name would read before the start of
  // the names.
  if (e.closestA > 0) {
    std::printf(
        "paires de remèdes corrélées à plus de 0,80 : %d ; les plus proches : %s et %s (%s)\n",
        e.pairsAbove80, name(e.closestA).c_str(), name(e.closestB).c_str(),
        FrenchDecimal(e.closest, 2).c_str());
  }
  if (verbose) {
    for (const data::Evaluation::ClosePair& p : e.closePairs) {
      std::printf("  %s et %s (%s)\n", name(p.a).c_str(), name(p.b).c_str(),
                  FrenchDecimal(p.correlation, 2).c_str());
    }
  }
  // Works on the grades of the profiles, not on the vectors, so it does not depend on the
  // projection.
  const std::vector<data::NearCopy> copies = data::NearCopies(d.profiles);
  std::printf("remèdes dont 60 %% des notes se retrouvent à 1 près dans un autre : %zu\n",
              copies.size());
  if (verbose) {
    for (const data::NearCopy& c : copies) {
      std::printf("  %s dans %s (%d sur %d)\n", name(c.remedy).c_str(), name(c.other).c_str(),
                  c.shared, c.graded);
    }
  }
  std::printf("%s", data::RobustLines(d, seed, verbose).c_str());
  data::PrintGuidedEvaluation(dir, d);
  std::printf("%s\n", data::SummaryLine(e).c_str());
  return 0;
}

}  // namespace lisdor::tool
