// Opening the follow-up file and listing one patient's consultations in a full practice: 400
// patients and 5,000 consultations, the patient listed having 100 of them. The goal is under
// 5 ms for both together.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "followup/followup_store.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

constexpr int kPatients = 400;
constexpr int kConsultations = 5000;
constexpr int kOfThePatient = 100;

Consultation Sample(const PatientName& key, int n) {
  Consultation c;
  c.patient = key;
  char at[32];
  std::snprintf(at, sizeof at, "20%02d-%02d-%02dT%02d:%02d:00", 10 + n % 15, 1 + n % 12, 1 + n % 28,
                n % 24, n % 60);
  c.takenAt = at;
  for (int s = 1; s <= kMaxSymptoms; s += 1 + n % 5) c.answers[s] = static_cast<uint8_t>(s % 10);
  for (int r = 0; r < kShownRemedies; ++r) {
    c.remedies.push_back({r + 1, "Remede " + std::to_string(r), "Possible", "( 3 %)", 3.0});
  }
  c.givenNumber = 1;
  c.givenName = "Remede 0";
  c.posology = "30 CH, 3 granules le soir";
  c.notes = "Revu ce jour.\nMieux depuis le remede, dort bien.\nRevoir dans un mois.";
  return c;
}

PatientName Key(int p) {
  PatientName key;
  KeyFromText("PATIENT " + std::to_string(p), key);
  return key;
}

// The practice, made once through one import in a folder of its own, removed at the end.
void MakePractice() {
  static test::TempFolder folder;
  static bool made = false;
  if (made) return;
  made = true;
  std::vector<ImportedPatient> all(kPatients);
  for (int p = 0; p < kPatients; ++p) all[p].patient.key = Key(p);
  for (int n = 0; n < kOfThePatient; ++n) all[0].consultations.push_back(Sample(Key(0), n));
  for (int n = kOfThePatient; n < kConsultations; ++n) {
    const int p = 1 + n % (kPatients - 1);
    all[p].consultations.push_back(Sample(Key(p), n));
  }
  FollowUpStore store;
  ImportCounts counts;
  if (!store.Open().ok() || !store.Import(all, counts).ok() ||
      counts.consultationsAdded != kConsultations) {
    std::fprintf(stderr, "the practice could not be made\n");
  }
}

void BM_OpenAndListAPatient(benchmark::State& state) {
  MakePractice();
  const PatientName key = Key(0);
  std::vector<ConsultationLine> lines;
  for (auto _ : state) {
    FollowUpStore store;
    if (!store.Open().ok()) return state.SkipWithError("open failed");
    store.ListConsultations(key, lines);
    benchmark::DoNotOptimize(lines.data());
  }
  if (lines.size() != kOfThePatient) state.SkipWithError("wrong number of consultations");
}
BENCHMARK(BM_OpenAndListAPatient)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lisdor
