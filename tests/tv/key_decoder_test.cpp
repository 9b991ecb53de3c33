#include "tv/key_decoder.h"

#include <gtest/gtest.h>

#include "tv/keys.h"

namespace lisdor {
namespace {

using Keys = std::vector<uint16_t>;

TEST(KeyDecoder, BytesAndSequencesGiveDosKeyCodes) {
  struct Case {
    std::string bytes;
    Keys keys;
  };
  const Case cases[] = {
      {"a", {0x1E61}},
      {"Z?", {0x2C5A, 0x353F}},
      {"\r", {kbEnter}},
      {"\x7f", {kbBack}},
      {"\x08", {kbBack}},
      {"\t", {kbTab}},
      {"\x10", {kbCtrlPrtSc}},  // Ctrl-P stands for Ctrl-PrtSc
      {"\x01", {0x1E01}},
      {"\x1bx", {kbAltX}},
      {"\x1b"
       "1",
       {kbAlt1}},
      {"\x1bOP", {kbF1}},
      {"\x1b[11~", {kbF1}},
      {"\x1b[[A", {kbF1}},
      {"\x1bOQ\x1bOR", {kbF2, kbF3}},
      {"\x1b[21~", {kbF10}},
      {"\x1b[A\x1b[B\x1bOA", {kbUp, kbDown, kbUp}},
      {"\x1b[5~\x1b[6~", {kbPgUp, kbPgDn}},
      {"\x1b[3;2~", {kbShiftDel}},
      {"\x1b[3~", {kbDel}},
      {"\x1b[1;5D", {kbCtrlLeft}},
      {"\x1b[1;2A", {kbUp}},
      {"\x1b[Z", {kbShiftTab}},
      {"\x1b[H\x1b[F\x1b[1~\x1b[4~", {kbHome, kbEnd, kbHome, kbEnd}},
      {"\xc3\xa9", {0x0082}},      // é in code page 850, scan code 0
      {"\xe2\x94\x82", {0x00B3}},  // │
      {"\xe2\x82\xac", {kbNotShown}},  // € has no CP850 byte: refused where typed
      {"\x1b[999~", {}},           // unknown sequence: dropped
      {"\x1b\x1b", {kbEsc}},       // the second Esc waits for what follows
  };
  for (const Case& c : cases) {
    KeyDecoder d;
    EXPECT_EQ(d.Feed(c.bytes, 0), c.keys) << c.bytes;
  }
}

TEST(KeyDecoder, ALoneEscIsTheEscKeyOnlyAfterTheWait) {
  KeyDecoder d;
  EXPECT_EQ(d.Feed("\x1b", 1000), Keys{});
  EXPECT_TRUE(d.Pending());
  EXPECT_EQ(d.WaitMs(1010), KeyDecoder::kEscapeWaitMs - 10);
  EXPECT_EQ(d.Tick(1000 + KeyDecoder::kEscapeWaitMs - 1), Keys{});
  EXPECT_EQ(d.Tick(1000 + KeyDecoder::kEscapeWaitMs), Keys{kbEsc});
  EXPECT_FALSE(d.Pending());
}

TEST(KeyDecoder, EscFollowedQuicklyByALetterIsAlt) {
  KeyDecoder d;
  EXPECT_EQ(d.Feed("\x1b", 0), Keys{});
  EXPECT_EQ(d.Feed("x", 10), Keys{kbAltX});
  // A sequence split across reads is put together.
  EXPECT_EQ(d.Feed("\x1b[", 20), Keys{});
  EXPECT_EQ(d.Feed("3;2", 25), Keys{});
  EXPECT_EQ(d.Feed("~", 30), Keys{kbShiftDel});
  // Esc, and later (after the wait) a letter: two keys.
  EXPECT_EQ(d.Feed("\x1b", 100), Keys{});
  EXPECT_EQ(d.Tick(100 + KeyDecoder::kEscapeWaitMs), Keys{kbEsc});
  EXPECT_EQ(d.Feed("x", 200), Keys{0x2D78});
}

TEST(KeyDecoder, LatinOneBytesOutsideUtf8Locales) {
  KeyDecoder d(false);
  EXPECT_EQ(d.Feed("\xe9", 0), Keys{0x0082});
}

}  // namespace
}  // namespace lisdor
