/*
 * Reads the wall clock, a steady clock and the free memory, each replaced by a test value while
 * one is set. The test values sit in function-local statics shared by each reader and its setter;
 * as they are optional, a set 0 still counts as a value.
 */
#include "platform/clock.h"

#include <time.h>

#include <fstream>
#include <sstream>
#include <string>

namespace lisdor {
namespace {

std::optional<DateTime>& TestClock() {
  static std::optional<DateTime> clock;
  return clock;
}

std::optional<int64_t>& TestSteady() {
  static std::optional<int64_t> ms;
  return ms;
}

std::optional<int64_t>& TestFreeHeap() {
  static std::optional<int64_t> bytes;
  return bytes;
}

// The figure reported when the system does not say how much memory is free: 1 GiB.
constexpr int64_t kDefaultFreeBytes = int64_t{1} << 30;

}  // namespace

bool LocalDateTime(time_t seconds, DateTime& t) {
  tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return false;
  // tm counts years from 1900 and months from 0: 96 and 6 become 1996 and 7.
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.dayOfWeek = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second shows as 59
  t.hundredths = 0;
  return true;
}

DateTime Now() {
  if (TestClock()) return *TestClock();
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  DateTime t;
  LocalDateTime(ts.tv_sec, t);
  // Set after LocalDateTime, which puts 0 here; 250,000,000 ns gives 25.
  t.hundredths = static_cast<int>(ts.tv_nsec / 10'000'000);
  return t;
}

void SetTestClock(std::optional<DateTime> t) {
  TestClock() = t;
}

int64_t SteadyMilliseconds() {
  if (TestSteady()) return *TestSteady();
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1'000'000;
}

void SetTestSteadyMilliseconds(std::optional<int64_t> ms) {
  TestSteady() = ms;
}

int64_t FreeHeapBytes() {
  if (TestFreeHeap()) return *TestFreeHeap();
  // The memory the kernel can give without swapping stands for the free heap.
  std::ifstream in("/proc/meminfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("MemAvailable:", 0) != 0) continue;
    std::istringstream fields(line.substr(13));
    int64_t kib = 0;
    // "MemAvailable: 2048 kB" gives 2048 * 1024 = 2,097,152 bytes; a missing, unreadable or zero
    // figure ends in the default.
    if (fields >> kib && kib > 0) return kib * 1024;
    break;
  }
  return kDefaultFreeBytes;
}

void SetTestFreeHeap(std::optional<int64_t> bytes) {
  TestFreeHeap() = bytes;
}

}  // namespace lisdor
