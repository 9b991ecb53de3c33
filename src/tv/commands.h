#pragma once
// The framework's own command numbers; the program's commands and help contexts are in
// shell/commands.h, which includes this file.

#include <cstdint>

namespace lisdor {

inline constexpr uint16_t cmValid = 0;
inline constexpr uint16_t cmQuit = 1;
inline constexpr uint16_t cmError = 2;
inline constexpr uint16_t cmMenu = 3;
inline constexpr uint16_t cmClose = 4;
inline constexpr uint16_t cmZoom = 5;
inline constexpr uint16_t cmResize = 6;
inline constexpr uint16_t cmNext = 7;
inline constexpr uint16_t cmPrev = 8;
inline constexpr uint16_t cmHelp = 9;
inline constexpr uint16_t cmOK = 10;
inline constexpr uint16_t cmCancel = 11;
inline constexpr uint16_t cmYes = 12;
inline constexpr uint16_t cmNo = 13;
inline constexpr uint16_t cmDefault = 14;
// Broadcasts.
inline constexpr uint16_t cmReceivedFocus = 50;
inline constexpr uint16_t cmReleasedFocus = 51;
inline constexpr uint16_t cmSelectWindowNum = 55;

inline constexpr uint16_t hcNoContext = 0;

}  // namespace lisdor
