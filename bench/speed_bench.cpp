// Speed of the comparison on random cases: one case alone (with and without the texts), each
// dot-product kernel the processor runs (Plain is the portable fallback), the projection in
// fixed point and in double, and compare --batch on 200 000 cases with one thread and with
// every processor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "analysis/compare_case.h"
#include "analysis/remedy_data.h"
#include "analysis/remedy_lanes.h"
#include "analysis/results_text.h"
#include "bench_data.h"
#include "tool/parallel_batch.h"

namespace lisdor {
namespace {

// Random cases: each symptom answered with a chance of one in three, grades 0 to 9.
std::vector<CaseProfile> RandomCases(int count) {
  std::mt19937 random(13);
  std::vector<CaseProfile> cases(count);
  for (CaseProfile& p : cases) {
    for (int s = 1; s <= kMaxSymptoms; ++s) {
      if (random() % 3 == 0) p[s] = static_cast<uint8_t>(random() % 10);
    }
  }
  return cases;
}

const std::vector<CaseProfile>& Cases() {
  static const std::vector<CaseProfile> cases = RandomCases(1024);
  return cases;
}

// Runs the body with the given kernel selected, then goes back to the best one.
struct KernelScope {
  explicit KernelScope(benchmark::State& state) {
    const auto kernel = static_cast<DotKernel>(state.range(0));
    if (!Supports(kernel)) state.SkipWithError("not offered by this processor");
    SelectDotKernel(kernel);
    state.SetLabel(DotKernelName(ActiveDotKernel()));
  }
  ~KernelScope() { SelectDotKernel(BestDotKernel()); }
};

void AllKernels(benchmark::internal::Benchmark* b) {
  for (DotKernel k : {DotKernel::Plain, DotKernel::Sse2, DotKernel::Avx2, DotKernel::Avx512}) {
    b->Arg(static_cast<int>(k));
  }
}

void BM_RandomCompareProfile(benchmark::State& state) {
  if (!bench::LoadedData().CanCompare()) return state.SkipWithError("data files not sound");
  KernelScope scope(state);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CompareProfile(Cases()[i++ % Cases().size()], TheRemedyData()));
  }
}
BENCHMARK(BM_RandomCompareProfile)->Apply(AllKernels)->Unit(benchmark::kMicrosecond);

void BM_RandomCompareCase(benchmark::State& state) {
  if (!bench::LoadedData().CanCompare()) return state.SkipWithError("data files not sound");
  KernelScope scope(state);
  CaseText text;
  text.Clear();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        CompareCase(Cases()[i++ % Cases().size()], TheRemedyData(), MmhRemedyName, text));
  }
}
BENCHMARK(BM_RandomCompareCase)->Apply(AllKernels)->Unit(benchmark::kMicrosecond);

void BM_RandomProfileVector(benchmark::State& state) {
  if (!bench::LoadedData().CanCompare()) return state.SkipWithError("data files not sound");
  const bool fixed = state.range(0) != 0;
  state.SetLabel(fixed ? "fixed point" : "double");
  size_t i = 0;
  for (auto _ : state) {
    const CaseProfile& p = Cases()[i++ % Cases().size()];
    benchmark::DoNotOptimize(fixed ? MakeProfileVector(p, TheRemedyData().passage)
                                   : MakeProfileVectorInDouble(p, TheRemedyData().passage));
  }
}
BENCHMARK(BM_RandomProfileVector)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// 200 000 random answer strings: each symptom answered with a chance of one in three, or
// (mixed) with a chance drawn for each case from thin to full, so that some cases have fewer
// than 11 answers.
const std::string& BatchInput(bool mixed) {
  constexpr int kCases = 200000;
  static const std::array<std::string, 2> inputs = [] {
    std::array<std::string, 2> texts;
    for (int kind = 0; kind < 2; ++kind) {
      std::mt19937 random(13);
      const unsigned chances[] = {2, 5, 20, 33, 60, 90};  // in hundredths
      for (int i = 0; i < kCases; ++i) {
        const unsigned chance = kind == 0 ? 0 : chances[random() % 6];
        for (int s = 1; s <= kMaxSymptoms; ++s) {
          const bool answered = kind == 0 ? random() % 3 == 0 : random() % 100 < chance;
          texts[kind] += answered ? static_cast<char>('0' + random() % 10) : '-';
        }
        texts[kind] += '\n';
      }
    }
    return texts;
  }();
  return inputs[mixed ? 1 : 0];
}

// compare --batch on 200 000 random answer strings, output to /dev/null; the first argument
// is the number of threads (0: one a processor), the second 1 for the mixed cases. Items
// per second are cases per second.
void BM_CompareBatchJobs(benchmark::State& state) {
  if (!bench::LoadedData().CanCompare()) return state.SkipWithError("data files not sound");
  const std::string& input = BatchInput(state.range(1) != 0);
  const int jobs = state.range(0) != 0 ? static_cast<int>(state.range(0)) : tool::AvailableProcessors();
  state.SetLabel(std::to_string(jobs) + " threads" + (state.range(1) != 0 ? ", mixed" : ""));
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    tool::CompareBatchParallel(in, sink, jobs);
    std::fclose(in);
  }
  std::fclose(sink);
  state.SetItemsProcessed(state.iterations() * std::count(input.begin(), input.end(), '\n'));
}
BENCHMARK(BM_CompareBatchJobs)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace lisdor
