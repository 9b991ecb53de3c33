/*
 * Checks how a date and time become one 32-bit stamp, with the date in the high word and the time
 * in the low word, and how two stamps are ordered. The packed bits are compared with hand-built
 * values before the stamp is unpacked again.
 */
#include "platform/dos_time.h"

#include <gtest/gtest.h>

#include "support/date_time.h"

namespace lisdor {
namespace {

using test::At;

TEST(DosTime, PacksAndUnpacks) {
  const uint32_t stamp = PackDosStamp(At(1991, 3, 5, 9, 7, 31));
  // Years count from 1980, so 1991 is stored as 11, above four month bits and five day bits.
  EXPECT_EQ(stamp >> 16, (11u << 9) | (3u << 5) | 5u);
  EXPECT_EQ(stamp & 0xFFFF, (9u << 11) | (7u << 5) | 15u);
  const DateTime back = UnpackDosStamp(stamp);
  EXPECT_EQ(back.year, 1991);
  EXPECT_EQ(back.month, 3);
  EXPECT_EQ(back.day, 5);
  EXPECT_EQ(back.hour, 9);
  EXPECT_EQ(back.minute, 7);
  EXPECT_EQ(back.second, 30);  // two-second steps
  EXPECT_EQ(back.dayOfWeek, 0);
  EXPECT_EQ(back.hundredths, 0);
}

TEST(DosTime, YearsOutsideTheStampAreClamped) {
  EXPECT_EQ(PackDosStamp(At(1975, 6, 9, 12, 0, 0)), PackDosStamp(At(1980, 1, 1, 0, 0, 0)));
  EXPECT_EQ(UnpackDosStamp(PackDosStamp(At(2300, 2, 3, 4, 5, 6))).year, 2107);
  EXPECT_EQ(UnpackDosStamp(PackDosStamp(At(2026, 12, 31, 23, 59, 59))).year, 2026);
}

TEST(DosTime, ComparisonHasASignedHighWord) {
  struct Case {
    uint32_t a, b;
    int sign;
  };
  const Case cases[] = {
      {0x16650000, 0x16650000, 0},  {0x16650001, 0x16650000, 1},  // time decides on the same date
      {0x1665FFFF, 0x16660000, -1},                               // date first
      {0x0000F000, 0x00000001, 1},                                // low word unsigned
      {0x80000000, 0x7FFF0000, -1},  // a date from 2044 on compares as older
      {0xFFFF0000, 0x00010000, -1},
  };
  for (const Case& c : cases) {
    const int r = CompareDosStamps(c.a, c.b);
    // Only the sign of the result counts, so r is reduced to -1, 0 or 1 before the comparison.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << std::hex << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace lisdor
