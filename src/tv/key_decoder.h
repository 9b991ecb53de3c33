#pragma once
// Turns the bytes a terminal sends (UTF-8 text, control characters, escape sequences) into
// DOS key codes. Pure: bytes and times in, key codes out; reads no device. A lone Esc is
// told from Alt-letter and from an escape sequence by time: when nothing follows within
// kEscapeWaitMs, it is the Esc key.

#include <cstdint>
#include <string>
#include <vector>

namespace lisdor {

class KeyDecoder {
 public:
  static constexpr int kEscapeWaitMs = 40;

  // utf8: the terminal sends UTF-8 (otherwise bytes above 127 are taken as they stand).
  explicit KeyDecoder(bool utf8 = true) : utf8_(utf8) {}

  // Adds bytes read at time nowMs and returns the keys now complete.
  std::vector<uint16_t> Feed(std::string_view bytes, int64_t nowMs);
  // Keys that complete because time passed (a lone Esc after kEscapeWaitMs).
  std::vector<uint16_t> Tick(int64_t nowMs);
  // True while bytes wait for more; then WaitMs tells how long to wait at most.
  bool Pending() const { return !pending_.empty(); }
  int WaitMs(int64_t nowMs) const;

 private:
  void Decode(std::vector<uint16_t>& out, bool timedOut);
  bool utf8_;
  std::string pending_;
  int64_t pendingSince_ = 0;
};

// The DOS key code of one complete escape sequence after ESC ("[A", "OP", "[3;2~"), or 0
// when it means nothing known.
uint16_t DecodeEscapeSequence(std::string_view afterEsc);

}  // namespace lisdor
