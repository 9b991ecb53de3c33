#include "analysis/remedy_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/record_file.h"
#include "support/temp_folder.h"
#include "tables_fixture.h"

namespace lisdor {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

std::string PassageBytes(int16_t divisor = 1000) {
  PassageTable t;
  for (int j = 1; j <= kFeatureCount; ++j) {
    t.SetDivisor(j, divisor);
    t.SetCoefficient(j, (j + 1) / 2 % 38 + 1, 3);
  }
  return std::string(t.bytes.begin(), t.bytes.end());
}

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
  EXPECT_EQ(LoadPassageTable(data, [&](std::string_view n) { missing.emplace_back(n); }),
            PassageLoad::Missing);
  EXPECT_EQ(missing, std::vector<std::string>{"Passage6.Dta"});
  EXPECT_FALSE(data.passageLoaded);
  EXPECT_DOUBLE_EQ(data.chance[0], 50);  // filled all the same
}

TEST(LoadPassageTable, AWrongSizeOrAZeroDivisorIsFaulty) {
  const std::string good = PassageBytes();
  std::string zero = good;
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
  PassageTable t;
  t.bytes.fill(0);
  t.SetDivisor(1, 5);
  EXPECT_EQ(FirstZeroDivisor(t), 2);
}

// Remedy n answers symptom n % 38 + 1 with 5 and symptoms 100..130 with 1.
void RemedyAnswersFor(int n, CaseProfile& answers) {
  answers = CaseProfile{};
  answers[n % 38 + 1] = 5;
  for (int s = 100; s <= 130; ++s) answers[s] = 1;
}

struct CacheFolder {
  TempFolder folder;
  std::unique_ptr<RemedyData> data = test::DiagonalRemedyData();
  // A cache file full of the byte 0x77, and its stamp.
  uint32_t WriteMarkerCache(size_t size = kRemedyFileSize) {
    WriteFile("RemedVp6.Dta", std::string(size, '\x77'));
    return FileStamp("RemedVp6.Dta");
  }
};

TEST(LoadRemedyTable, AMissingCacheIsBuiltAndWritten) {
  CacheFolder f;
  EXPECT_EQ(LoadRemedyTable(*f.data, 0, 398, RemedyAnswersFor), RemedyLoad::Rebuilt);
  const std::string cache = ReadFile("RemedVp6.Dta");
  ASSERT_EQ(cache.size(), 32800u);
  EXPECT_EQ(cache.substr(0, 4), "R001");
  EXPECT_EQ(cache.substr(397 * 82, 4), "R398");
  EXPECT_EQ(cache.substr(398 * 82), std::string(164, '\0'));  // slots 399 and 400
  EXPECT_EQ(f.data->remedyCount, 398);
  CaseProfile answers;
  RemedyAnswersFor(17, answers);
  EXPECT_EQ(f.data->remedies.Vector(17), MakeProfileVector(answers, f.data->passage));
  EXPECT_EQ(f.data->remedies.Vector(17).N(), 30);
}

TEST(LoadRemedyTable, EqualStampsRebuild) {
  CacheFolder f;
  const uint32_t stamp = f.WriteMarkerCache();
  ASSERT_NE(stamp, 0u);
  EXPECT_EQ(LoadRemedyTable(*f.data, stamp, 398, RemedyAnswersFor), RemedyLoad::Rebuilt);
  EXPECT_EQ(ReadFile("RemedVp6.Dta").substr(0, 4), "R001");
}

TEST(LoadRemedyTable, ANewerMateriaMedicaRebuilds) {
  CacheFolder f;
  const uint32_t stamp = f.WriteMarkerCache();
  EXPECT_EQ(LoadRemedyTable(*f.data, stamp + 1, 398, RemedyAnswersFor), RemedyLoad::Rebuilt);
}

TEST(LoadRemedyTable, AnOlderOrMissingMateriaMedicaReadsTheCache) {
  for (bool missing : {false, true}) {
    CacheFolder f;
    const uint32_t stamp = f.WriteMarkerCache();
    const uint32_t mmhStamp = missing ? 0 : stamp - 1;
    EXPECT_EQ(LoadRemedyTable(*f.data, mmhStamp, 398, RemedyAnswersFor), RemedyLoad::ReadFromCache);
    EXPECT_EQ(f.data->remedies.bytes[0], 0x77);
    EXPECT_EQ(ReadFile("RemedVp6.Dta"), std::string(kRemedyFileSize, '\x77'));
  }
}

TEST(LoadRemedyTable, WithoutMateriaMedicaFileTheCacheIsRead) {
  CacheFolder f;
  f.WriteMarkerCache();
  ASSERT_FALSE(test::FileExists("MMH.Lsr"));
  EXPECT_EQ(LoadRemedyTable(*f.data), RemedyLoad::ReadFromCache);
  EXPECT_EQ(f.data->remedyCount, 398);
  EXPECT_EQ(ReadFile("RemedVp6.Dta"), std::string(kRemedyFileSize, '\x77'));
}

TEST(LoadRemedyTable, ACacheOfTheWrongSizeIsRebuilt) {
  CacheFolder f;
  f.WriteMarkerCache(1000);
  EXPECT_EQ(LoadRemedyTable(*f.data, 0, 398, RemedyAnswersFor), RemedyLoad::Rebuilt);
  EXPECT_EQ(ReadFile("RemedVp6.Dta").size(), kRemedyFileSize);
}

TEST(FreeRemedyData, MarksTheTablesUnloaded) {
  auto data = test::DiagonalRemedyData();
  FreeRemedyData(*data);
  EXPECT_FALSE(data->passageLoaded);
  EXPECT_FALSE(data->remediesLoaded);
  FreeRemedyData(*data);  // twice is harmless
}

}  // namespace
}  // namespace lisdor
