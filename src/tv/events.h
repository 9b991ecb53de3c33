#pragma once
// Events: a key press with its DOS key code, or a command, or a broadcast.

#include <cstdint>

#include "tv/keys.h"

namespace lisdor {

inline constexpr uint16_t evNothing = 0x0000;
inline constexpr uint16_t evKeyDown = 0x0010;
inline constexpr uint16_t evCommand = 0x0100;
inline constexpr uint16_t evBroadcast = 0x0200;
inline constexpr uint16_t evKeyboard = evKeyDown;
inline constexpr uint16_t evMessage = evCommand | evBroadcast;

struct TEvent {
  uint16_t what = evNothing;
  uint16_t keyCode = 0;  // evKeyDown: scan code x 256 + character
  uint16_t command = 0;  // evCommand, evBroadcast
  intptr_t info = 0;     // command or broadcast argument (a number or a view address)

  uint8_t CharCode() const { return static_cast<uint8_t>(keyCode & 0xFF); }
  uint8_t ScanCode() const { return static_cast<uint8_t>(keyCode >> 8); }

  static TEvent Key(uint16_t code) { return TEvent{evKeyDown, code, 0, 0}; }
  static TEvent Command(uint16_t cmd, intptr_t arg = 0) { return TEvent{evCommand, 0, cmd, arg}; }
  static TEvent Broadcast(uint16_t cmd, intptr_t arg = 0) {
    return TEvent{evBroadcast, 0, cmd, arg};
  }
};

}  // namespace lisdor
