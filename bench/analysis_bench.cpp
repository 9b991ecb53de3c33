// Speed of the comparison, the remedy cache and the loading of the data files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>

#include "analysis/compare_case.h"
#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "bench_data.h"
#include "records/mmh_file.h"
#include "tool/compare_command.h"
#include "tool/data_files.h"

namespace lisdor {
namespace {

// The data is loaded once; the cases are the remedies' own profiles.
const tool::DataReport& Loaded() {
  return bench::LoadedData();
}

CaseProfile RemedyProfile(int n) {
  PatientName name;
  CaseProfile answers;
  GetMmhRecord(n, name, answers);
  return answers;
}

void BM_CompareCase(benchmark::State& state) {
  if (!Loaded().CanCompare()) return state.SkipWithError("data files not sound");
  const CaseProfile patient = RemedyProfile(42);
  CaseText text;
  text.Clear();
  for (auto _ : state) {
    benchmark::DoNotOptimize(CompareCase(patient, TheRemedyData(), MmhRemedyName, text));
  }
}
BENCHMARK(BM_CompareCase)->Unit(benchmark::kMicrosecond);

void BM_MakeProfileVector(benchmark::State& state) {
  if (!Loaded().CanCompare()) return state.SkipWithError("data files not sound");
  const CaseProfile patient = RemedyProfile(7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeProfileVector(patient, TheRemedyData().passage));
  }
}
BENCHMARK(BM_MakeProfileVector)->Unit(benchmark::kMicrosecond);

// The 398 reductions of a rebuild, in memory.
void BM_RebuildRemedyTable(benchmark::State& state) {
  if (!Loaded().CanCompare()) return state.SkipWithError("data files not sound");
  RemedyData& data = TheRemedyData();
  const RemedyAnswers answersOf = [](int n, CaseProfile& answers) {
    PatientName name;
    GetMmhRecord(n, name, answers);
  };
  for (auto _ : state) {
    RebuildRemedyTable(data, kMmhCapacity, answersOf);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RebuildRemedyTable)->Unit(benchmark::kMillisecond);

// The whole rebuild at start-up: the reductions and the cache written to disk.
void BM_RebuildAndWriteCache(benchmark::State& state) {
  if (!Loaded().CanCompare()) return state.SkipWithError("data files not sound");
  RemedyData& data = TheRemedyData();
  for (auto _ : state) {
    std::remove("RemedVp6.Dta");
    benchmark::DoNotOptimize(LoadRemedyTable(data));
  }
}
BENCHMARK(BM_RebuildAndWriteCache)->Unit(benchmark::kMillisecond);

// Every loader of start-up, with the cache found current (the records file is left out: opening it
// rewrites it through the backup rotation, which is measured by the records benchmarks).
void BM_LoadAllDataFiles(benchmark::State& state) {
  Loaded();
  for (auto _ : state) {
    const tool::DataReport report = tool::LoadDataFiles(false);
    if (report.remedies != RemedyLoad::Current) {
      return state.SkipWithError("the cache was written");
    }
  }
}
BENCHMARK(BM_LoadAllDataFiles)->Unit(benchmark::kMillisecond);

// compare --batch: one JSON line per case, the remedies' own profiles as cases.
void BM_CompareBatch(benchmark::State& state) {
  if (!Loaded().CanCompare()) return state.SkipWithError("data files not sound");
  std::string input;
  for (int n = 1; n <= kMmhCapacity; ++n) input += test::AnswerString(RemedyProfile(n)) + "\n";
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    std::istringstream in(input);
    tool::CompareBatch(in, sink);
  }
  std::fclose(sink);
  state.SetItemsProcessed(state.iterations() * kMmhCapacity);
}
BENCHMARK(BM_CompareBatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lisdor

namespace lisdor {
namespace {

// The comparison alone, without the results text.
void BM_CompareProfile(benchmark::State& state) {
  if (!Loaded().CanCompare()) return state.SkipWithError("data files not sound");
  const CaseProfile patient = RemedyProfile(42);
  for (auto _ : state) benchmark::DoNotOptimize(CompareProfile(patient, TheRemedyData()));
}
BENCHMARK(BM_CompareProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lisdor
