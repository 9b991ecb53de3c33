#include "records/join_records.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "records_fixture.h"

namespace lisdor {
namespace {

// A full damaged file beside a backup with a record it lacks: the backup's record comes in
// and the file's own last new record gives way (it stays in the kept damaged file); the
// records it shares with the backup all stay, in name order.
TEST(JoinRecords, TheBackupsRecordsComeFirstWhenBothDoNotFit) {
  std::vector<test::FixtureRecord> full;
  for (int n = 0; n < kMaxRecords; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "N%03d", n);
    full.push_back({name, n});
  }
  DossierImage image = test::MakeImage(full);
  image.SetName(0, test::Name("WORK"));
  const DossierImage backup = test::MakeImage({{"AAA", 7}, {"N000", 1}, {"N399", 2}});
  EXPECT_EQ(JoinRecords(image, backup), 1);
  ASSERT_EQ(image.Count(), kMaxRecords);
  EXPECT_EQ(image.Name(1), test::Name("AAA"));
  EXPECT_EQ(image.Name(2), test::Name("N000"));
  EXPECT_EQ(image.Stamp(2), 0);  // the file's own record, not the backup's
  EXPECT_EQ(image.Name(kMaxRecords - 1), test::Name("N397"));
  EXPECT_EQ(image.Name(kMaxRecords), test::Name("N399"));  // shared with the backup: stays
  EXPECT_EQ(image.Name(0), test::Name("WORK"));
}

}  // namespace
}  // namespace lisdor
