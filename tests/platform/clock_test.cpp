/*
 * Checks that the clock and the free-heap figure can be replaced by fixed values and that
 * std::nullopt brings the real ones back. Both overrides outlive the call that sets them, so each
 * test clears its own before ending.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace lisdor {
namespace {

TEST(Clock, TestClockOverridesAndClears) {
  DateTime fixed;
  fixed.year = 1991;
  fixed.month = 3;
  fixed.day = 5;
  fixed.dayOfWeek = 2;
  fixed.hour = 9;
  fixed.minute = 7;
  SetTestClock(fixed);
  EXPECT_EQ(Now().year, 1991);
  EXPECT_EQ(Now().minute, 7);
  SetTestClock(std::nullopt);

  const std::time_t before = std::time(nullptr);
  const DateTime now = Now();
  std::tm local{};
  localtime_r(&before, &local);
  // tm_year counts from 1900.
  EXPECT_EQ(now.year, local.tm_year + 1900);
  EXPECT_EQ(now.dayOfWeek, local.tm_wday);
  EXPECT_GE(now.hundredths, 0);
  EXPECT_LT(now.hundredths, 100);
}

TEST(Clock, FreeHeapOverride) {
  EXPECT_GT(FreeHeapBytes(), 0);
  SetTestFreeHeap(12345);
  EXPECT_EQ(FreeHeapBytes(), 12345);
  SetTestFreeHeap(std::nullopt);
  EXPECT_NE(FreeHeapBytes(), 12345);
}

}  // namespace
}  // namespace lisdor
