#pragma once
// A date and time for fixtures; the day of the week and the hundredths keep their defaults.

#include "platform/dos_time.h"

namespace lisdor::test {

inline DateTime At(int year, int month, int day, int hour, int minute, int second = 0) {
  DateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

}  // namespace lisdor::test
