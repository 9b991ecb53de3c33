#pragma once
// Code page 850: every text of the program and of its files is one byte a character.

#include <cstdint>
#include <string>
#include <string_view>

namespace lisdor {

// The Unicode character a byte shows on the PC screen, the glyphs of 0x01..0x1F and 0x7F
// included (0x11 is U+25C4 ◄, 0x18 ↑, 0x19 ↓); 0x00 shows as a blank.
char32_t Cp850ToUnicode(uint8_t byte);
// The byte that shows the Unicode character, or '?' when code page 850 has none.
uint8_t UnicodeToCp850(char32_t c);

// Appends the UTF-8 form of a Unicode character.
void AppendUtf8(std::string& out, char32_t c);

// Converts a code page 850 text to UTF-8: tab, LF, form feed and CR pass as themselves,
// every other byte as the character it shows.
std::string Cp850ToUtf8(std::string_view cp850);
// Converts a UTF-8 text (the program's sources) to code page 850; a character code page 850
// lacks and a broken sequence each give '?'.
std::string Utf8ToCp850(std::string_view utf8);

// Plain ASCII stand-in for a byte, for terminals without UTF-8: accents dropped (é -> e),
// frame glyphs as + - |, arrows as < ^ v.
char Cp850ToAscii(uint8_t byte);

// A text as searches compare it: the ASCII stand-in of each byte in lower case, so that case
// and accents do not count ("Brûlant" -> "brulant").
std::string FoldCp850(std::string_view cp850);

}  // namespace lisdor
