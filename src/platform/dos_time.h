#pragma once
// Dates, times and the DOS packed date-time stamp.

#include <cstdint>

namespace lisdor {

struct DateTime {
  int year = 1980;    // four digits
  int month = 1;      // 1..12
  int day = 1;        // 1..31
  int dayOfWeek = 2;  // 0 = Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// High word date (bits 0-4 day, 5-8 month, 9-15 year - 1980), low word time (bits 0-4
// seconds / 2, 5-10 minutes, 11-15 hours).
uint32_t PackDosStamp(const DateTime& t);
DateTime UnpackDosStamp(uint32_t stamp);  // dayOfWeek and hundredths are left 0

// DOS comparison of two stamps as 32-bit values: high word signed, then low word unsigned.
// Negative when a is older than b, 0 when equal, positive when newer.
int CompareDosStamps(uint32_t a, uint32_t b);

}  // namespace lisdor
