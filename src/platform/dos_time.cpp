/*
 * Packs a date and time into the 32-bit DOS stamp, unpacks it and orders two stamps. The date
 * fills the high word and the time the low one, with seconds in steps of two, so a packed 31 comes
 * back as 30.
 */
#include "platform/dos_time.h"

#include <algorithm>

namespace lisdor {

uint32_t PackDosStamp(const DateTime& t) {
  // The stamp holds the years 1980 to 2107; a date before 1980 becomes its first moment.
  if (t.year < 1980) return (1u << 5 | 1u) << 16;
  const auto year = static_cast<uint32_t>(std::min(t.year, 2107) - 1980);
  // Year from bit 9, month from bit 5, day below: 4 July 1996 gives 16 << 9 | 7 << 5 | 4 = 8420.
  const auto date = (year << 9) | (static_cast<uint32_t>(t.month & 0x0F) << 5) |
                    static_cast<uint32_t>(t.day & 0x1F);
  const auto time = (static_cast<uint32_t>(t.hour & 0x1F) << 11) |
                    (static_cast<uint32_t>(t.minute & 0x3F) << 5) |
                    static_cast<uint32_t>((t.second / 2) & 0x1F);
  return (date << 16) | time;
}

DateTime UnpackDosStamp(uint32_t stamp) {
  const uint32_t date = stamp >> 16;
  const uint32_t time = stamp & 0xFFFF;
  DateTime t;
  t.year = 1980 + static_cast<int>(date >> 9);
  t.month = static_cast<int>((date >> 5) & 0x0F);
  t.day = static_cast<int>(date & 0x1F);
  t.dayOfWeek = 0;
  t.hour = static_cast<int>(time >> 11);
  t.minute = static_cast<int>((time >> 5) & 0x3F);
  t.second = static_cast<int>(time & 0x1F) * 2;
  t.hundredths = 0;
  return t;
}

// A year of 2044 or later sets the top bit of the high word (64 << 9 = 32768), so such a stamp
// orders before one of 1980.
int CompareDosStamps(uint32_t a, uint32_t b) {
  // The run-time compared the stamp as a signed 32-bit integer: high word signed first.
  const auto highA = static_cast<int16_t>(static_cast<uint16_t>(a >> 16));
  const auto highB = static_cast<int16_t>(static_cast<uint16_t>(b >> 16));
  if (highA != highB) return highA < highB ? -1 : 1;
  const auto lowA = static_cast<uint16_t>(a & 0xFFFF);
  const auto lowB = static_cast<uint16_t>(b & 0xFFFF);
  if (lowA != lowB) return lowA < lowB ? -1 : 1;
  return 0;
}

}  // namespace lisdor
