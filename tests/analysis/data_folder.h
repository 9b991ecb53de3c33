#pragma once
// A complete set of data files written into the current folder: a small questionnaire and
// index, a projection, and a materia medica of 398 remedies, all generated from fixed seeds
// so that every run gives the same files. Header only: the tool and screen tests and the
// benchmarks use it too.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/remedy_data.h"
#include "questionnaire/quest_fixture.h"
#include "records/dossier_image.h"
#include "records/mmh_file.h"
#include "support/temp_folder.h"

namespace lisdor::test {

// The questionnaire of the fixture: 24 symptom pages of 3 symptoms (72 symptoms).
inline FixtureShape DataFolderShape() {
  return FixtureShape{3, 24};
}
inline constexpr int kDataFolderSymptoms = 72;

// A small linear congruential generator: the same numbers on every machine.
struct FixtureRandom {
  uint32_t state;
  explicit FixtureRandom(uint32_t seed) : state(seed) {}
  uint32_t Next() {
    state = state * 1103515245u + 12345u;
    return (state >> 8) & 0xFFFFFF;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

inline std::string PassageFileBytes() {
  FixtureRandom rnd(6);
  PassageTable t;
  for (int j = 1; j <= kFeatureCount; ++j) {
    t.SetDivisor(j, static_cast<int16_t>(500 + rnd.Below(2500)));
    for (int k = 1; k <= kDimensions; ++k) {
      t.SetCoefficient(j, k, static_cast<int8_t>(rnd.Below(61) - 30));
    }
  }
  return std::string(t.bytes.begin(), t.bytes.end());
}

// The name of remedy n: "REMEDE nnn" padded with blanks.
inline PatientName DataFolderRemedyName(int n) {
  PatientName name;
  name.fill(' ');
  char text[16];
  std::snprintf(text, sizeof text, "REMEDE %03d", n % 1000);
  for (int i = 0; i < 10; ++i) name[i] = text[i];
  return name;
}

// Remedy n answers about 35 of the 72 symptoms with grades 0 to 3.
inline CaseProfile DataFolderRemedyAnswers(int n) {
  FixtureRandom rnd(static_cast<uint32_t>(1000 + n));
  CaseProfile answers;
  for (int s = 1; s <= kDataFolderSymptoms; ++s) {
    if (rnd.Below(2) == 0) answers[s] = static_cast<uint8_t>(rnd.Below(4));
  }
  return answers;
}

inline std::string MmhFileBytes() {
  DossierImage image;
  InitEmptyImage(image);
  image.SetCount(kMmhCapacity);
  for (int n = 1; n <= kMmhCapacity; ++n) {
    image.SetName(n, DataFolderRemedyName(n));
    image.SetAnswers(n, DataFolderRemedyAnswers(n));
  }
  return std::string(reinterpret_cast<const char*>(image.bytes()), kImageSize);
}

// Writes QUEST-fr.Txt, INDEX-fr.Txt, Passage6.Dta and MMH.Lsr into the current folder.
inline void WriteDataFolder() {
  WriteDosFile("QUEST-fr.Txt", FixtureLines(DataFolderShape()));
  WriteDosFile("INDEX-fr.Txt", {IndexLine("Angoisse", 1), IndexLine("Colere", 5),
                                IndexLine("Fatigue", 12), IndexLine("Soif", 30)});
  WriteFile("Passage6.Dta", PassageFileBytes());
  WriteFile("MMH.Lsr", MmhFileBytes());
}

// The materia medica of the data folder with its count set to count (the records stay).
inline std::string MmhFileBytesCounting(int16_t count) {
  std::string bytes = MmhFileBytes();
  bytes[18] = static_cast<char>(count & 0xFF);
  bytes[19] = static_cast<char>(count >> 8);
  return bytes;
}

// Ways a materia medica of the data folder does not load: each spoils MMH.Lsr.
struct MmhSpoil {
  const char* what;
  std::function<void()> spoil;
};
inline std::vector<MmhSpoil> UnloadableMmhCases() {
  namespace fs = std::filesystem;
  return {
      {"missing", [] { fs::remove("MMH.Lsr"); }},
      {"read-only", [] { fs::permissions("MMH.Lsr", fs::perms::owner_read); }},
      {"count outside 0..400", [] { WriteFile("MMH.Lsr", MmhFileBytesCounting(500)); }},
      {"unknown origin", [] { WriteFile("MMH.Lsr", "1.7" + MmhFileBytes().substr(3)); }},
  };
}

// The answers of remedy n as a 278-character answer string.
inline std::string AnswerString(const CaseProfile& answers) {
  std::string s(kMaxSymptoms, '-');
  for (int i = 1; i <= kMaxSymptoms; ++i) {
    if (answers[i] != kNotAnswered) s[i - 1] = static_cast<char>('0' + answers[i]);
  }
  return s;
}

}  // namespace lisdor::test
