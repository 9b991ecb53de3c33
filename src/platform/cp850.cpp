/*
 * Converts text between code page 850, Unicode and plain ASCII, through two tables indexed by
 * byte. Going to Unicode is a direct look-up in kUnicode; going back searches a sorted reverse
 * table built from it on first use, so a change to kUnicode reaches both ways, while kAscii must
 * be kept in step by hand. The string converters work character by character on top of these, and
 * FoldCp850 uses kAscii to prepare texts for comparison.
 */
#include "platform/cp850.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lisdor {
namespace {

// What each byte shows on the PC screen: the glyphs of the control range, ASCII, then the
// letters, frame pieces and signs of the upper half.
// clang-format off
constexpr std::array<char32_t, 256> kUnicode = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};
// clang-format on

// ASCII stand-ins, one character a byte: accents dropped, frames as + - |, blocks as #.
constexpr char kAscii[257] =
    " ********oo*****><|!**-|^v><+-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~*"
    "CueaaaaceeeiiiAAEaAooouuyOUoLOxf"
    "aiounNao?R-**!<>###|+AAAC+|++cY+"
    "++++-+aA+++++-+*dDEEEiIII++##|I#"
    "OsOOoOupPUUUyY-'-+_***/,o\".132# ";

using Entry = std::pair<char32_t, uint8_t>;

// Code points above ASCII sorted for a binary search. Where two bytes show the same
// character (the pilcrow and the section sign), the text byte of the upper half wins.
std::array<Entry, 160> BuildReverse() {
  // 128 bytes of the upper half, 29 glyphs of the control range and 0x7F make 158 entries, leaving
  // two to fill.
  std::array<Entry, 160> table{};
  size_t n = 0;
  auto add = [&](int b) {
    table[n++] = {kUnicode[static_cast<size_t>(b)], static_cast<uint8_t>(b)};
  };
  for (int b = 0x80; b <= 0xFF; ++b) add(b);
  for (int b = 0x01; b <= 0x1F; ++b) {
    // 0x14 and 0x15 show the same signs as 0xF4 and 0xF5; adding them would put equal keys in the
    // table, and lower_bound would then return the lower byte.
    if (b != 0x14 && b != 0x15) add(b);
  }
  add(0x7F);
  std::sort(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(n));
  // 0x110000 lies past the last Unicode character, so the fillers come after the real entries and
  // the whole array stays in order for lower_bound.
  for (size_t i = n; i < table.size(); ++i) table[i] = {0x10FFFF + 1, '?'};
  return table;
}

const std::array<Entry, 160>& Reverse() {
  static const std::array<Entry, 160> table = BuildReverse();
  return table;
}

// Control bytes that keep their meaning in a converted text (tab, line ends, form feed).
bool IsTextControl(uint8_t b) {
  return b == 0x09 || b == 0x0A || b == 0x0C || b == 0x0D;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  // Each branch takes the shortest form: the lead byte tells the length, the others carry six bits
  // each. U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, so C3 A9.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t Cp850ToUnicode(uint8_t byte) {
  return kUnicode[byte];
}

uint8_t UnicodeToCp850(char32_t c) {
  if (c < 0x80) return static_cast<uint8_t>(c);
  const auto& table = Reverse();
  auto it = std::lower_bound(table.begin(), table.end(), c,
                             [](const Entry& e, char32_t v) { return e.first < v; });
  // lower_bound stops at the first key not below c, which is another character when c is absent;
  // hence the equality test.
  if (it != table.end() && it->first == c) return it->second;
  return '?';
}

std::string Cp850ToUtf8(std::string_view cp850) {
  std::string out;
  // A first guess at the size only: frame glyphs such as U+2500 take three bytes, and the string
  // then grows.
  out.reserve(cp850.size() * 2);
  for (char ch : cp850) {
    auto b = static_cast<uint8_t>(ch);
    // Without this test a tab would come out as its screen glyph, U+25CB, and line ends would be
    // lost.
    if (IsTextControl(b)) {
      out += ch;
    } else {
      AppendUtf8(out, kUnicode[b]);
    }
  }
  return out;
}

std::string Utf8ToCp850(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    // The high bits of the lead byte give the length and the rest starts c: C3 gives 2 and 0x03. A
    // stray continuation byte, or 0xF8 and above, leaves len 0.
    auto b = static_cast<uint8_t>(utf8[i]);
    size_t len = 0;
    char32_t c = 0;
    if (b < 0x80) {
      len = 1;
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
      c = b & 0x07;
    }
    bool valid = len > 0 && i + len <= utf8.size();
    for (size_t k = 1; valid && k < len; ++k) {
      auto cont = static_cast<uint8_t>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) {
        valid = false;
      } else {
        // Each continuation byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29 = 0xE9.
        c = (c << 6) | (cont & 0x3F);
      }
    }
    if (!valid) {
      // A broken sequence stands for one unknown character; resume at the next byte.
      out += '?';
      // Only one byte is skipped, so C3 41 gives "?A" and the letter is not lost.
      ++i;
      continue;
    }
    out += static_cast<char>(UnicodeToCp850(c));
    i += len;
  }
  return out;
}

char Cp850ToAscii(uint8_t byte) {
  return kAscii[byte];
}

std::string FoldCp850(std::string_view cp850) {
  // One byte out for one in, so a folded beginning is as long as the typed text; the prefix
  // comparison in TRemedyChoiceView::JumpTo relies on it.
  std::string out(cp850.size(), ' ');
  for (size_t i = 0; i < cp850.size(); ++i) {
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    const char c = kAscii[static_cast<uint8_t>(cp850[i])];
    out[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

}  // namespace lisdor
