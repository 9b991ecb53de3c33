/*
 * Checks how the projection is read from Passage6.Dta and how the remedy vectors are made from it
 * and kept in the cache RemedVp6.Dta. The projection has to be in place first, since each vector
 * is computed from a remedy's answers and that table. The result is then compared with the cache,
 * which is written only when its bytes differ, so the file never decides what the vectors are.
 * File names are relative, so a TempFolder must exist before a test writes or loads anything.
 * Faults and the opened materia medica are shared state, which the tests clear before going on.
 */
#include "analysis/remedy_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "data_folder.h"
#include "records/mmh_file.h"

#include "platform/dos_result.h"
#include "platform/fault_injection.h"
#include "platform/record_file.h"
#include "support/temp_folder.h"
#include "tables_fixture.h"

namespace lisdor {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Gives each feature one coefficient of 3, on a dimension shared by the two features of a symptom.
// Features 1 and 2 fall on 1 % 38 + 1 = 2, and features 75 and 76 wrap round to 38 % 38 + 1 = 1.
std::string PassageBytes(int16_t divisor = 1000) {
  PassageTable t;
  for (int j = 1; j <= kFeatureCount; ++j) {
    t.SetDivisor(j, divisor);
    t.SetCoefficient(j, (j + 1) / 2 % 38 + 1, 3);
  }
  return std::string(t.bytes.begin(), t.bytes.end());
}

// The index is the score in tenths, so t[10] is the chance of passing 1.0 on the normal curve,
// 15.87 percent. At 3.9 the exact chance would be about 0.0048 percent, so the table's entry must
// not be replaced by a computed one.
TEST(ChanceTable, IsTheOneSidedChanceInPercent) {
  const ChanceTable t = MakeChanceTable();
  EXPECT_DOUBLE_EQ(t[0], 50);
  EXPECT_NEAR(t[10], 15.87, 1e-9);
  EXPECT_NEAR(t[46], 0.0001, 1e-9);
  EXPECT_NEAR(t[39], 0.0052, 1e-9);  // the table's own value, not the exact one
}

TEST(LoadPassageTable, ReadsASoundFile) {
  TempFolder folder;
  WriteFile("PASSAGE6.DTA", PassageBytes());  // found without regard to case
  RemedyData data;
  std::vector<std::string> missing;
  EXPECT_EQ(LoadPassageTable(data, [&](std::string_view n) { missing.emplace_back(n); }),
            PassageLoad::Loaded);
  EXPECT_TRUE(missing.empty());
  EXPECT_TRUE(data.passageLoaded);
  EXPECT_EQ(data.passage.Divisor(556), 1000);
  EXPECT_EQ(data.passage.Coefficient(1, 2), 3);
}

TEST(LoadPassageTable, AMissingFileIsReportedByName) {
  TempFolder folder;
  RemedyData data;
  std::vector<std::string> missing;
  // The callback is for a file that is not there; the test of faulty files below expects it to
  // stay silent.
  EXPECT_EQ(LoadPassageTable(data, [&](std::string_view n) { missing.emplace_back(n); }),
            PassageLoad::Missing);
  EXPECT_EQ(missing, std::vector<std::string>{"Passage6.Dta"});
  EXPECT_FALSE(data.passageLoaded);
  EXPECT_DOUBLE_EQ(data.chance[0], 50);  // filled all the same
}

TEST(LoadPassageTable, AWrongSizeOrAZeroDivisorIsFaulty) {
  const std::string good = PassageBytes();
  std::string zero = good;
  // A feature takes 44 bytes, so feature 101 begins at 100 * 44 = 4400 and its divisor is the two
  // bytes from 4404. Both are cleared to make the whole divisor zero, while the size of the file
  // stays right.
  zero[100 * 44 + 4] = 0;  // divisor of feature 101
  zero[100 * 44 + 5] = 0;
  const std::string files[] = {good.substr(0, good.size() - 1), good + "x", "", zero};
  for (const std::string& bytes : files) {
    TempFolder folder;
    WriteFile("Passage6.Dta", bytes);
    RemedyData data;
    bool reported = false;
    EXPECT_EQ(LoadPassageTable(data, [&](std::string_view) { reported = true; }),
              PassageLoad::Faulty)
        << bytes.size();
    EXPECT_FALSE(reported);
    EXPECT_FALSE(data.passageLoaded);
  }
  // The number returned counts features from 1: only feature 1 has a divisor here, so the first
  // zero is at 2.
  PassageTable t;
  t.bytes.fill(0);
  t.SetDivisor(1, 5);
  EXPECT_EQ(FirstZeroDivisor(t), 2);
}

// Remedy n answers symptom n % 38 + 1 with 5 and symptoms 100..130 with 1.
void RemedyAnswersFor(int n, CaseProfile& answers) {
  // The profile may still hold another remedy's answers, so it is emptied first. Symptoms 1..38
  // never meet 100..130, which gives each remedy 1 + 31 = 32 answers; N() stops at 30, the value
  // expected below.
  answers = CaseProfile{};
  answers[n % 38 + 1] = 5;
  for (int s = 100; s <= 130; ++s) answers[s] = 1;
}

// The folder is declared first, so it exists before the data is made and goes last. SoundCache
// builds its bytes in a separate RemedyData, which leaves the vectors and flags of data untouched
// for the load under test.
struct CacheFolder {
  TempFolder folder;
  std::unique_ptr<RemedyData> data = test::DiagonalRemedyData();
  // The cache that the diagonal data and RemedyAnswersFor give, as built by another load.
  std::string SoundCache() {
    auto other = test::DiagonalRemedyData();
    RebuildRemedyTable(*other, 398, RemedyAnswersFor);
    return std::string(other->remedies.bytes.begin(), other->remedies.bytes.end());
  }
};

TEST(LoadRemedyTable, AMissingCacheIsBuiltAndWritten) {
  CacheFolder f;
  EXPECT_EQ(LoadRemedyTable(*f.data, 398, RemedyAnswersFor), RemedyLoad::Written);
  const std::string cache = ReadFile("RemedVp6.Dta");
  // The file has a fixed size of 400 slots of 82 bytes, each a tag of four characters and 78 bytes
  // of vector. Slot n starts at (n - 1) * 82, so R398 is at 397 * 82 and two unused slots leave
  // 164 zero bytes.
  ASSERT_EQ(cache.size(), 32800u);
  EXPECT_EQ(cache.substr(0, 4), "R001");
  EXPECT_EQ(cache.substr(397 * 82, 4), "R398");
  EXPECT_EQ(cache.substr(398 * 82), std::string(164, '\0'));  // slots 399 and 400
  EXPECT_EQ(f.data->remedyCount, 398);
  EXPECT_TRUE(f.data->remediesLoaded);
  CaseProfile answers;
  RemedyAnswersFor(17, answers);
  EXPECT_EQ(f.data->remedies.Vector(17), MakeProfileVector(answers, f.data->passage));
  EXPECT_EQ(f.data->remedies.Vector(17).N(), 30);
}

TEST(LoadRemedyTable, ACacheHoldingTheSameBytesIsLeftAlone) {
  CacheFolder f;
  WriteFile("RemedVp6.Dta", f.SoundCache());
  // The time is set to the clock's epoch, so that any rewrite would show as a newer time even if
  // it wrote the same bytes.
  std::filesystem::last_write_time("RemedVp6.Dta", std::filesystem::file_time_type{});
  EXPECT_EQ(LoadRemedyTable(*f.data, 398, RemedyAnswersFor), RemedyLoad::Current);
  EXPECT_EQ(std::filesystem::last_write_time("RemedVp6.Dta"), std::filesystem::file_time_type{});
}

// Whatever the file holds and however new it is, the vectors come from the data, and a
// file that differs in any way (a longer one too) is written again.
TEST(LoadRemedyTable, ACacheThatDiffersIsNeverUsedAndIsRewritten) {
  CacheFolder f;
  const std::string sound = f.SoundCache();
  std::string badTag = sound;
  badTag[82 * 4 + 1] = '9';  // "R905" in slot 5
  std::string otherVector = sound;
  // Flips one bit past the tag of slot 10: size and tags stay right, so only a comparison of the
  // vector bytes can notice it.
  otherVector[82 * 9 + 10] ^= 1;
  std::string emptySlots = sound;
  std::fill(emptySlots.begin() + 4, emptySlots.begin() + 82, '\0');
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"one byte longer", sound + '\0'},
      {"one byte shorter", sound.substr(0, sound.size() - 1)},
      {"empty", ""},
      {"marker bytes", std::string(kRemedyFileSize, '\x77')},
      {"wrong slot tag", badTag},
      {"another vector", otherVector},
      {"empty profile in slot 1", emptySlots},
  };
  for (const Case& c : cases) {
    CacheFolder g;
    WriteFile("RemedVp6.Dta", c.bytes);
    EXPECT_EQ(LoadRemedyTable(*g.data, 398, RemedyAnswersFor), RemedyLoad::Written) << c.what;
    EXPECT_EQ(ReadFile("RemedVp6.Dta"), sound) << c.what;
    CaseProfile answers;
    RemedyAnswersFor(1, answers);
    EXPECT_EQ(g.data->remedies.Vector(1), MakeProfileVector(answers, g.data->passage)) << c.what;
  }
}

TEST(LoadRemedyTable, ANewProjectionBesideAnOldCacheGivesTheNewVectors) {
  CacheFolder f;
  ASSERT_EQ(LoadRemedyTable(*f.data, 398, RemedyAnswersFor), RemedyLoad::Written);
  // Symptom s has its answer on feature 2s - 1 and its complement on 2s, so this changes feature
  // 33. The file on disk still fits the old projection and must be found different.
  f.data->passage.SetCoefficient(2 * 17 - 1, 5, 7);  // symptom 17 now also on dimension 5
  EXPECT_EQ(LoadRemedyTable(*f.data, 398, RemedyAnswersFor), RemedyLoad::Written);
  CaseProfile answers;
  RemedyAnswersFor(16, answers);  // answers symptom 16 % 38 + 1 = 17
  EXPECT_EQ(f.data->remedies.Vector(16), MakeProfileVector(answers, f.data->passage));
  EXPECT_NE(f.data->remedies.Vector(16).words[5], 0);
}

// Covers a failure at each stage of writing: opening, creating, writing and closing. The cache
// only mirrors the vectors, so losing it must cost neither them nor the loaded flag.
TEST(LoadRemedyTable, AnUnwritableCacheKeepsTheVectorsInMemory) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"read-only file",
       [] {
         WriteFile("RemedVp6.Dta", "old");
         std::filesystem::permissions("RemedVp6.Dta", std::filesystem::perms::owner_read);
       }},
      {"protected folder", [] { InjectFault(FileOp::Create, kDosAccessDenied); }},
      {"full disk", [] { InjectFault(FileOp::Write, kDosDiskFull); }},
      {"failed flush", [] { InjectFault(FileOp::Close, kDosDiskFull); }},
  };
  for (const Case& c : cases) {
    CacheFolder f;
    c.spoil();
    EXPECT_EQ(LoadRemedyTable(*f.data, 398, RemedyAnswersFor), RemedyLoad::Unwritable) << c.what;
    // Cleared before the next case, whose folder and load would otherwise meet this fault. The
    // check above is an EXPECT, so a failure there still reaches this line.
    ClearFaults();
    CaseProfile answers;
    RemedyAnswersFor(3, answers);
    EXPECT_EQ(f.data->remedies.Vector(3), MakeProfileVector(answers, f.data->passage)) << c.what;
    EXPECT_TRUE(f.data->remediesLoaded) << c.what;
  }
}

TEST(LoadRemedyTable, AFolderInPlaceOfTheCacheIsNoFault) {
  CacheFolder f;
  std::filesystem::create_directory("RemedVp6.Dta");
  EXPECT_EQ(LoadRemedyTable(*f.data, 398, RemedyAnswersFor), RemedyLoad::Unwritable);
  EXPECT_EQ(f.data->remedies.Vector(1).N(), 30);
}

// The materia medica as start-up opens it, then the remedy table from it.
RemedyLoad LoadFromMmh(RemedyData& data) {
  // The materia medica must be opened first: this LoadRemedyTable is given no count or answers and
  // takes them from there.
  OpenMmhFile(TheMmh(), RecordHooks{});
  return LoadRemedyTable(data);
}

// The projection is loaded before the spoiling, so a refusal can only come from the materia
// medica. Vectors built from one that did not load would end up in the cache, hence the check that
// no file appears.
TEST(LoadRemedyTable, NothingIsBuiltOrWrittenFromAMateriaMedicaThatDidNotLoad) {
  for (const test::MmhSpoil& c : test::UnloadableMmhCases()) {
    TempFolder folder;
    test::WriteDataFolder();
    auto data = test::DiagonalRemedyData();
    ASSERT_EQ(LoadPassageTable(*data, {}), PassageLoad::Loaded);
    c.spoil();
    EXPECT_EQ(LoadFromMmh(*data), RemedyLoad::NotBuilt) << c.what;
    EXPECT_FALSE(test::FileExists("RemedVp6.Dta")) << c.what;
    EXPECT_FALSE(data->remediesLoaded) << c.what;
    EXPECT_EQ(data->remedies.Vector(1).N(), 0) << c.what;
    // Once the materia medica is sound again, its remedies are there at once.
    std::filesystem::remove("MMH.Lsr");
    test::WriteDataFolder();
    EXPECT_EQ(LoadFromMmh(*data), RemedyLoad::Written) << c.what;
    EXPECT_EQ(data->remedies.Vector(1),
              MakeProfileVector(test::DataFolderRemedyAnswers(1), data->passage))
        << c.what;
    // TheMmh() is shared by the whole program, so it is freed before the next case opens its own.
    FreeMmhFile(TheMmh());
  }
}

// Freeing resets the flags but leaves the object with its unique_ptr, which is why a second call
// is possible.
TEST(FreeRemedyData, MarksTheTablesUnloaded) {
  auto data = test::DiagonalRemedyData();
  FreeRemedyData(*data);
  EXPECT_FALSE(data->passageLoaded);
  EXPECT_FALSE(data->remediesLoaded);
  FreeRemedyData(*data);  // twice is harmless
}

}  // namespace
}  // namespace lisdor
