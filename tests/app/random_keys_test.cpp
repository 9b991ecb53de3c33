// The whole program on the shipped data files, driven by long seeded scripts of random keys:
// whatever is typed, the program must not fail, must end when asked, and must leave a
// records file that opens again without a message and keeps its names in order.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "questionnaire/case_state.h"
#include "records/dossier_file.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "app/start_up.h"
#include "support/temp_folder.h"
#include "tv/keys.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

namespace fs = std::filesystem;

// Keys of one kind and how often the script draws that kind.
struct KeyGroup {
  int weight;
  std::vector<uint16_t> keys;
};

std::vector<uint16_t> CharKeys(std::string_view cp850) {
  std::vector<uint16_t> keys;
  for (char c : cp850) keys.push_back(CharKey(static_cast<uint8_t>(c)));
  return keys;
}

// Every key the program binds, the characters it takes, and keys it refuses. Alt-X is left
// out: it ends the program, so it comes only at the end of a script. Enter and the digits
// weigh most so that scripts go deep into the questionnaire, the results and the lists.
const std::vector<KeyGroup>& KeyGroups() {
  static const std::vector<KeyGroup> groups = [] {
    std::vector<KeyGroup> g = {
        {14, {kbEnter}},
        {5, {kbEsc}},
        {4, {kbF1}},
        {3, {kbF2}},
        {3, {kbF3}},
        {10, {kbDown, kbUp}},
        {5, {kbPgDn, kbPgUp}},
        {3, {kbShiftDel}},
        {4, {kbBack, kbLeft}},
        {3, {kbCtrlPrtSc}},
        {18, CharKeys("0123456789-")},
        {4, CharKeys("?")},
        {12, CharKeys("abcdefghijklmnopqrstuvwxyzAEIMOSZ")},
        {3, CharKeys(" _#$")},
        // é à è ç É ü and the byte 255 of code page 850.
        {2, CharKeys("\x82\x85\x8A\x87\x90\x81\xFF")},
        {4, {kbF4, kbF5, kbF10, kbF12, kbHome, kbEnd, kbRight, kbTab, kbShiftTab, kbIns, kbDel,
             kbCtrlEnter, kbCtrlPgDn, kbAlt1, 0x7900, 0x8000, CtrlKey('a'), CtrlKey('z')}},
    };
    g.push_back({3, CharKeys("%!*./@")});
    return g;
  }();
  return groups;
}

// The script of one run: `count` keys drawn by a fixed generator (the same on every machine).
std::vector<uint16_t> RandomKeys(uint32_t seed, int count) {
  std::minstd_rand rnd(seed);
  int total = 0;
  for (const KeyGroup& g : KeyGroups()) total += g.weight;
  std::vector<uint16_t> keys;
  for (int i = 0; i < count; ++i) {
    int pick = static_cast<int>(rnd() % static_cast<uint32_t>(total));
    for (const KeyGroup& g : KeyGroups()) {
      if (pick < g.weight) {
        keys.push_back(g.keys[rnd() % g.keys.size()]);
        break;
      }
      pick -= g.weight;
    }
  }
  return keys;
}

// A stand-in spooler first on PATH that appends what it is given to printed.txt.
class StandInSpooler {
 public:
  StandInSpooler() : savedPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    const fs::path bin = fs::current_path() / "bin";
    fs::create_directory(bin);
    const std::string out = (fs::current_path() / "printed.txt").string();
    test::WriteFile((bin / "lp").string(), "#!/bin/sh\ncat >> '" + out + "'\n");
    chmod((bin / "lp").c_str(), 0755);
    setenv("PATH", (bin.string() + ":" + savedPath_).c_str(), 1);
  }
  ~StandInSpooler() { setenv("PATH", savedPath_.c_str(), 1); }
  StandInSpooler(const StandInSpooler&) = delete;
  StandInSpooler& operator=(const StandInSpooler&) = delete;

 private:
  std::string savedPath_;
};

// The bottom row shows the keys of the help context in force.
void ExpectStatusLine(test::UiHarness& ui, const char* when) {
  const std::string row = ui.Trimmed(24);
  EXPECT_TRUE(row.starts_with(" Alt-X Quitter") || row.starts_with(" Esc NON"))
      << when << ": last row \"" << row << "\", help context " << ui.app().HelpCtx();
}

// The records file as a later start finds it: the full size, no message on opening, a count
// in range and the names strictly ascending byte by byte.
void ExpectSoundRecordsFile() {
  EXPECT_EQ(fs::file_size(kDossiersName), kImageSize);
  EXPECT_FALSE(fs::exists(kDossiersNew));
  int messages = 0;
  RecordHooks hooks;
  hooks.report = [&](const RecordMessage& m) {
    ++messages;
    ADD_FAILURE() << "message on reopening: " << m.text;
  };
  DossierFile f;
  EXPECT_EQ(OpenDossierFile(f, hooks), 0);
  EXPECT_EQ(messages, 0);
  ASSERT_TRUE(f.image);
  // The count as written in the file, not as the opener took it: in range, and all of it
  // taken.
  DossierImage disk;
  const std::string bytes = test::ReadFile(std::string(kDossiersName));
  std::copy(bytes.begin(), bytes.begin() + std::min(bytes.size(), kImageSize), disk.bytes());
  const int count = disk.Count();
  EXPECT_TRUE(count >= 0 && count <= kMaxRecords) << count;
  EXPECT_EQ(f.Count(), count);
  for (int n = 2; n <= count && n <= kMaxRecords; ++n) {
    const PatientName a = f.image->Name(n - 1);
    const PatientName b = f.image->Name(n);
    EXPECT_LT(std::memcmp(a.data(), b.data(), a.size()), 0)
        << "records " << n - 1 << " and " << n << " of " << count;
  }
  FreeDossierFile(f);
}

struct RandomRun {
  const char* name;
  uint32_t seed;
  int keys;
};

class RandomKeysRun : public ::testing::TestWithParam<RandomRun> {};

TEST_P(RandomKeysRun, LeavesTheProgramAndTheRecordsSound) {
  const RandomRun& run = GetParam();
  test::TempFolder folder;
  for (const char* name : {"QUEST-fr.Txt", "INDEX-fr.Txt", "MMH.Lsr", "Passage6.Dta"}) {
    fs::copy_file(fs::path(LISDOR_SOURCE_DIR) / "data" / name, name);
  }
  StandInSpooler spooler;
  ResetMissingFiles();
  TheCase() = CaseState{};
  SetTestFreeHeap(int64_t{1} << 30);
  {
    // Built as the program builds it: construction ends with the start-up loading.
    test::UiHarness ui(AppOptions{0, StartUp});
    ASSERT_EQ(ui.app().HelpCtx(), hcWelcome);
    const std::vector<uint16_t> keys = RandomKeys(run.seed, run.keys);
    DateTime clock = test::FixedTestTime();
    for (size_t i = 0; i < keys.size(); ++i) {
      ui.Keys({keys[i]});
      if (i % 400 == 399) {
        // A pause: three idle calls with the clock moved on three minutes, so that the
        // periodic save runs wherever the script stands.
        ui.Check([&, i] {
            ExpectStatusLine(ui, ("after key " + std::to_string(i)).c_str());
            clock.minute += 3;
            if (clock.minute >= 60) {
              clock.minute -= 60;
              clock.hour = (clock.hour + 1) % 24;
            }
            SetTestClock(clock);
          })
            .Check([] {})
            .Check([] {});
      }
    }
    // Alt-X, then Enter for a name box that quitting may open.
    ui.Keys({kbAltX, kbEnter, kbEnter});
    EXPECT_EQ(ui.RunApp(), cmQuit);
    ExpectStatusLine(ui, "at the end");
    ReleaseData();
  }
  SetTestFreeHeap(std::nullopt);
  ExpectSoundRecordsFile();
}

// Every seed that once found a fault stays here under the name of what it found.
const RandomRun kRuns[] = {
    {"Seed1", 1, 1500},
    {"Seed2", 2, 1500},
    {"Seed3", 3, 1500},
    {"Seed4", 4, 1500},
};

// The table, and for a longer search LISDOR_RANDOM_SEEDS=first,last adds those seeds.
std::vector<RandomRun> Runs() {
  std::vector<RandomRun> runs(std::begin(kRuns), std::end(kRuns));
  const char* range = std::getenv("LISDOR_RANDOM_SEEDS");
  unsigned first = 0;
  unsigned last = 0;
  if (range && std::sscanf(range, "%u,%u", &first, &last) == 2 && first <= last) {
    static std::vector<std::string> names;
    names.reserve(last - first + 1);
    for (unsigned s = first; s <= last; ++s) {
      names.push_back("Search" + std::to_string(s));
      runs.push_back({names.back().c_str(), s, 3000});
    }
  }
  return runs;
}

std::string RunName(const ::testing::TestParamInfo<RandomRun>& run) {
  return run.param.name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, RandomKeysRun, ::testing::ValuesIn(Runs()), RunName);

}  // namespace
}  // namespace lisdor
