// Cost of the explanation of a compared case, beside the comparison it follows.
#include <benchmark/benchmark.h>

#include "analysis/comparison.h"
#include "analysis/explain.h"
#include "bench_data.h"

namespace lisdor {
namespace {

// A case with results: a remedy's whole profile. A thin one: its keynotes only, when they
// are too few for a score, so that leads are sought.
void BM_ExplainCase(benchmark::State& state) {
  if (!bench::LoadedData().CanCompare()) return state.SkipWithError("data files not sound");
  CaseProfile patient;
  MmhRemedyAnswers(42, patient);
  const RemedyMatches matches = CompareProfile(patient, TheRemedyData());
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExplainCase(patient, matches, TheRemedyData(), MmhRemedyAnswers));
  }
}
BENCHMARK(BM_ExplainCase)->Unit(benchmark::kMicrosecond);

void BM_ExplainThinCase(benchmark::State& state) {
  if (!bench::LoadedData().CanCompare()) return state.SkipWithError("data files not sound");
  CaseProfile own;
  MmhRemedyAnswers(42, own);
  CaseProfile patient;
  int kept = 0;
  for (int s = 1; s <= kMaxSymptoms && kept < 6; ++s) {
    if (own[s] != kNotAnswered && own[s] > 0) {
      patient[s] = own[s];
      ++kept;
    }
  }
  const RemedyMatches matches = CompareProfile(patient, TheRemedyData());
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExplainCase(patient, matches, TheRemedyData(), MmhRemedyAnswers));
  }
}
BENCHMARK(BM_ExplainThinCase)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lisdor
