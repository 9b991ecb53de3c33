// Cost of the word search at each key press of its window (the shipped questionnaire and
// index), and of folding their texts once when the window opens.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "questionnaire/questionnaire.h"
#include "questionnaire/word_search.h"

namespace lisdor {
namespace {

// The word as typed so far: "b", "br", "bru", "brul" (range 1 to 4).
void BM_WordSearchKeyPress(benchmark::State& state) {
  bench::LoadedData();
  const WordSearch search(TheQuestionnaire());
  const std::string word = std::string("brul").substr(0, static_cast<size_t>(state.range(0)));
  size_t found = 0;
  for (auto _ : state) {
    const auto matches = search.Find(word);
    found = matches.size();
    benchmark::DoNotOptimize(matches.data());
  }
  state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_WordSearchKeyPress)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

void BM_WordSearchOpen(benchmark::State& state) {
  bench::LoadedData();
  for (auto _ : state) {
    const WordSearch search(TheQuestionnaire());
    benchmark::DoNotOptimize(&search);
  }
}
BENCHMARK(BM_WordSearchOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lisdor
