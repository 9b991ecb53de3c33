// Speed of the comparison from the patient's vector on (the dots, the scores and the ten
// best, without the answer rules and the projection), on the random cases of the whole
// comparison's benchmark, with each dot-product kernel the processor runs.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "analysis/remedy_lanes.h"
#include "bench_data.h"

namespace lisdor {
namespace {

// The patients' vectors of 1024 random cases, each symptom answered with a chance of one in
// three, grades 0 to 9 (the cases of BM_RandomCompareProfile).
const std::vector<ProfileVector>& Patients() {
  static const std::vector<ProfileVector> patients = [] {
    std::mt19937 random(13);
    std::vector<ProfileVector> v;
    for (int i = 0; i < 1024; ++i) {
      CaseProfile p;
      for (int s = 1; s <= kMaxSymptoms; ++s) {
        if (random() % 3 == 0) p[s] = static_cast<uint8_t>(random() % 10);
      }
      ApplyAnswerRules(p);
      v.push_back(MakeProfileVector(p, TheRemedyData().passage));
    }
    return v;
  }();
  return patients;
}

void BM_RandomCompareVector(benchmark::State& state) {
  if (!bench::LoadedData().CanCompare()) return state.SkipWithError("data files not sound");
  const auto kernel = static_cast<DotKernel>(state.range(0));
  if (!Supports(kernel)) return state.SkipWithError("not offered by this processor");
  SelectDotKernel(kernel);
  state.SetLabel(DotKernelName(ActiveDotKernel()));
  const std::vector<ProfileVector>& patients = Patients();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CompareVector(patients[i++ % patients.size()], TheRemedyData()));
  }
  SelectDotKernel(BestDotKernel());
}
BENCHMARK(BM_RandomCompareVector)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lisdor
