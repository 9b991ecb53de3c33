#pragma once
// The system clock and the free-memory figure, both settable by tests.

#include <cstdint>
#include <ctime>
#include <optional>

#include "platform/dos_time.h"

namespace lisdor {

// Local date and time now, or the test clock when one is set.
DateTime Now();
// The local date and time of a system time in seconds (a leap second shows as 59, hundredths
// 0). False when the system cannot convert it.
bool LocalDateTime(time_t seconds, DateTime& t);
// Sets (or with nullopt clears) the fixed time that Now returns.
void SetTestClock(std::optional<DateTime> t);

// Milliseconds of a clock that only goes forward (for pauses between keys), or the test
// figure when one is set.
int64_t SteadyMilliseconds();
void SetTestSteadyMilliseconds(std::optional<int64_t> ms);

// Free heap in bytes as the start-up memory check sees it; the test figure when one is set.
int64_t FreeHeapBytes();
void SetTestFreeHeap(std::optional<int64_t> bytes);

}  // namespace lisdor
