#include "platform/cp850.h"

#include <gtest/gtest.h>

namespace lisdor {
namespace {

TEST(Cp850, RoundTripOfProgramTexts) {
  const std::string utf8 = "Système expert éèàçÉ│◄┘↑↓";
  const std::string cp = Utf8ToCp850(utf8);
  EXPECT_EQ(cp, "Syst\x8Ame expert \x82\x8A\x85\x87\x90\xB3\x11\xD9\x18\x19");
  EXPECT_EQ(Cp850ToUtf8(cp), utf8);
}

TEST(Cp850, EveryByteSurvivesTheRoundTrip) {
  // Starts at 1 because byte 0 shows as a space and so would come back as 0x20.
  for (int b = 1; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    // The glyphs of 0x14 and 0x15 are the same characters as 0xF4 and 0xF5.
    const uint8_t expected = b == 0x14 ? 0xF4 : b == 0x15 ? 0xF5 : byte;
    EXPECT_EQ(UnicodeToCp850(Cp850ToUnicode(byte)), expected) << "byte " << b;
  }
}

TEST(Cp850, GlyphsOfTheScreen) {
  struct Case {
    uint8_t byte;
    char32_t glyph;
  };
  const Case cases[] = {{0x00, U' '},      {0x11, U'\u25C4'}, {0x18, U'\u2191'}, {0x19, U'\u2193'},
                        {0xB3, U'\u2502'}, {0xD9, U'\u2518'}, {0x7F, U'\u2302'}, {0x01, U'\u263A'},
                        {0x82, U'\u00E9'}, {0xFF, U'\u00A0'}, {'A', U'A'}};
  for (const Case& c : cases) EXPECT_EQ(Cp850ToUnicode(c.byte), c.glyph) << int{c.byte};
}

TEST(Cp850, TextControlsAndUnknownCharacters) {
  // Tab, line ends and form feed stay controls in text, whereas 0x01 turns into its screen glyph.
  EXPECT_EQ(Cp850ToUtf8("a\tb\r\n\f"), "a\tb\r\n\f");
  EXPECT_EQ(Cp850ToUtf8(std::string_view("\x01", 1)), "☺");
  // One question mark for each character, not for each of its UTF-8 bytes.
  EXPECT_EQ(Utf8ToCp850("x€y中\n"), "x?y?\n");
  EXPECT_EQ(Utf8ToCp850("a\xC3"), "a?");       // cut sequence
  EXPECT_EQ(Utf8ToCp850("\xE9t\xE9"), "?t?");  // Latin-1 bytes are not UTF-8
}

TEST(Cp850, AsciiStandIns) {
  const std::string cp = Utf8ToCp850("éèêàçÇÉßñ│─┘┌┼█░↑↓←→◄ü°");
  std::string ascii;
  for (char c : cp) ascii += Cp850ToAscii(static_cast<uint8_t>(c));
  // Accents are dropped, the corner and the cross become +, blocks # and arrows ^ v < >.
  EXPECT_EQ(ascii, "eeeacCEsn|-+++##^v<><uo");
  for (int b = 0; b < 256; ++b) {
    const char c = Cp850ToAscii(static_cast<uint8_t>(b));
    // Holds for control bytes as well, so the result is always one printable character.
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << b;
  }
  for (int b = 0x20; b < 0x7F; ++b) EXPECT_EQ(Cp850ToAscii(static_cast<uint8_t>(b)), b);
}

}  // namespace
}  // namespace lisdor
