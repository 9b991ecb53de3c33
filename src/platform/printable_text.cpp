/*
 * Walks the text once, copying valid sequences whole and replacing control characters and stray
 * bytes with visible escapes. SequenceAt decides which bytes belong together, and its length tells
 * the loop how far to advance.
 */
#include "platform/printable_text.h"

#include <cstdio>

namespace lisdor {

namespace {

// The length of the valid UTF-8 sequence at text[i] (its code point in cp), or 0.
size_t SequenceAt(std::string_view text, size_t i, unsigned& cp) {
  const auto b = static_cast<unsigned char>(text[i]);
  size_t length = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  // These bytes also passed the 0xE0 test above, which gave them 3.
  if (b >= 0xF5) length = 0;
  if (length == 0 || i + length > text.size()) return 0;
  // For 0xC3 0xA9 the mask is 0x7F >> 2 = 0x1F, leaving 3; the loop then makes 3 << 6 | 0x29 =
  // 0xE9.
  cp = b & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (c & 0x3F);
  }
  // No overlong form, surrogate or value past U+10FFFF.
  static constexpr unsigned kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return length;
}

void AppendEscape(std::string& out, const char* form, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, form, value);
  out += text;
}

}  // namespace

std::string PrintableText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7F) {
        AppendEscape(out, "\\u%04x", b);
      } else {
        out += static_cast<char>(b);
      }
      ++i;
      continue;
    }
    unsigned cp = 0;
    const size_t length = SequenceAt(utf8, i, cp);
    if (length == 0) {
      AppendEscape(out, "\\x%02x", b);
      // Only one byte is skipped, so a valid character right after a broken lead byte is still
      // kept.
      ++i;
    } else if (cp <= 0x9F) {
      AppendEscape(out, "\\u%04x", cp);
      i += length;
    } else {
      out.append(utf8.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string QuotedInput(std::string_view utf8) {
  return "« " + PrintableText(utf8) + " »";
}

}  // namespace lisdor
