#include "tv/key_decoder.h"

#include <algorithm>

#include "platform/cp850.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

// Keys of the "CSI number ~" sequences, by number.
uint16_t TildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return kbHome;
    case 2:
      return kbIns;
    case 3:
      return kbDel;
    case 4:
    case 8:
      return kbEnd;
    case 5:
      return kbPgUp;
    case 6:
      return kbPgDn;
    case 11:
      return kbF1;
    case 12:
      return kbF2;
    case 13:
      return kbF3;
    case 14:
      return kbF4;
    case 15:
      return kbF5;
    case 17:
      return kbF6;
    case 18:
      return kbF7;
    case 19:
      return kbF8;
    case 20:
      return kbF9;
    case 21:
      return kbF10;
    case 23:
      return kbF11;
    case 24:
      return kbF12;
    default:
      return 0;
  }
}

// Keys of the sequences that end in a letter (CSI or SS3).
uint16_t LetterKey(char c) {
  switch (c) {
    case 'A':
      return kbUp;
    case 'B':
      return kbDown;
    case 'C':
      return kbRight;
    case 'D':
      return kbLeft;
    case 'H':
      return kbHome;
    case 'F':
      return kbEnd;
    case 'P':
      return kbF1;
    case 'Q':
      return kbF2;
    case 'R':
      return kbF3;
    case 'S':
      return kbF4;
    case 'Z':
      return kbShiftTab;
    default:
      return 0;
  }
}

// The DOS code of a key with Shift (mod 2) or Ctrl (mod 5) where DOS has one; otherwise the
// plain key.
uint16_t Modified(uint16_t key, int mod) {
  const bool shift = mod == 2;
  const bool ctrl = mod == 5 || mod == 6;
  if (shift) {
    if (key == kbDel) return kbShiftDel;
    if (key == kbIns) return kbShiftIns;
    if (key >= kbF1 && key <= kbF10) return static_cast<uint16_t>(key + 0x1900);  // 54xx..5Dxx
  }
  if (ctrl) {
    switch (key) {
      case kbDel:
        return kbCtrlDel;
      case kbIns:
        return kbCtrlIns;
      case kbLeft:
        return kbCtrlLeft;
      case kbRight:
        return kbCtrlRight;
      case kbHome:
        return kbCtrlHome;
      case kbEnd:
        return kbCtrlEnd;
      case kbPgUp:
        return kbCtrlPgUp;
      case kbPgDn:
        return kbCtrlPgDn;
      default:
        break;
    }
    if (key >= kbF1 && key <= kbF10) return static_cast<uint16_t>(key + 0x2300);  // 5Exx..67xx
  }
  return key;
}

// Length of an escape sequence after ESC at the start of s, 0 when it is not complete yet.
size_t SequenceLength(std::string_view s) {
  if (s.size() < 2) return 0;
  if (s[1] == 'O') return s.size() >= 3 ? 3 : 0;
  // CSI: parameter and intermediate bytes, then one final byte; "[[" + letter on consoles.
  if (s.size() >= 3 && s[2] == '[') return s.size() >= 4 ? 4 : 0;
  for (size_t i = 2; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b >= 0x40 && b <= 0x7E) return i + 1;
    if (b < 0x20 || b > 0x3F) return i;  // broken: stop before it
  }
  return 0;
}

// Length of the UTF-8 character that starts with b (1 for a stray byte).
size_t Utf8Length(unsigned char b) {
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

// The key of a single control or ASCII byte.
uint16_t ByteKey(unsigned char b) {
  switch (b) {
    case 0x0D:
    case 0x0A:
      return kbEnter;
    case 0x08:
    case 0x7F:
      return kbBack;
    case 0x09:
      return kbTab;
    case 0x00:
      return 0;
    default:
      break;
  }
  if (b >= 1 && b <= 26) return CtrlKey(static_cast<char>('a' + b - 1));
  return CharKey(b);
}

}  // namespace

uint16_t DecodeEscapeSequence(std::string_view afterEsc) {
  if (afterEsc.size() < 2) return 0;
  if (afterEsc[0] == 'O') return LetterKey(afterEsc[1]);
  if (afterEsc[0] != '[') return 0;
  std::string_view body = afterEsc.substr(1);
  if (body.size() == 2 && body[0] == '[') {
    // Linux console function keys: ESC [ [ A .. E.
    if (body[1] >= 'A' && body[1] <= 'E')
      return static_cast<uint16_t>(kbF1 + ((body[1] - 'A') << 8));
    return 0;
  }
  const char final = body.back();
  std::string_view params = body.substr(0, body.size() - 1);
  int n = 0;
  int mod = 1;
  size_t i = 0;
  while (i < params.size() && params[i] >= '0' && params[i] <= '9')
    n = n * 10 + (params[i++] - '0');
  if (i < params.size() && params[i] == ';') {
    ++i;
    mod = 0;
    while (i < params.size() && params[i] >= '0' && params[i] <= '9')
      mod = mod * 10 + (params[i++] - '0');
  }
  if (i != params.size()) return 0;
  if (final == '~') return Modified(TildeKey(n), mod);
  const uint16_t key = LetterKey(final);
  return key ? Modified(key, mod) : 0;
}

std::vector<uint16_t> KeyDecoder::Feed(std::string_view bytes, int64_t nowMs) {
  if (pending_.empty()) pendingSince_ = nowMs;
  pending_.append(bytes);
  std::vector<uint16_t> out;
  Decode(out, false);
  if (!pending_.empty() && out.size() > 0) pendingSince_ = nowMs;
  return out;
}

std::vector<uint16_t> KeyDecoder::Tick(int64_t nowMs) {
  std::vector<uint16_t> out;
  if (!pending_.empty() && nowMs - pendingSince_ >= kEscapeWaitMs) Decode(out, true);
  return out;
}

int KeyDecoder::WaitMs(int64_t nowMs) const {
  if (pending_.empty()) return -1;
  return static_cast<int>(std::max<int64_t>(0, pendingSince_ + kEscapeWaitMs - nowMs));
}

void KeyDecoder::Decode(std::vector<uint16_t>& out, bool timedOut) {
  size_t p = 0;
  const std::string& s = pending_;
  while (p < s.size()) {
    const auto b = static_cast<unsigned char>(s[p]);
    const std::string_view rest(s.data() + p, s.size() - p);
    if (b == 0x1B) {
      if (rest.size() == 1) {
        if (!timedOut) break;
        out.push_back(kbEsc);
        ++p;
        continue;
      }
      const char next = rest[1];
      if (next == '[' || next == 'O') {
        const size_t len = SequenceLength(rest);
        if (len == 0) {
          if (!timedOut) break;
          out.push_back(kbEsc);  // an Esc followed by a lone bracket
          ++p;
          continue;
        }
        if (const uint16_t k = DecodeEscapeSequence(rest.substr(1, len - 1))) out.push_back(k);
        p += len;
        continue;
      }
      if (const uint16_t alt = AltKey(next)) {
        out.push_back(alt);
        p += 2;
        continue;
      }
      out.push_back(kbEsc);  // Esc, then the next byte on its own
      ++p;
      continue;
    }
    if (b < 0x80) {
      if (const uint16_t k = ByteKey(b)) out.push_back(k);
      ++p;
      continue;
    }
    // A character beyond ASCII: UTF-8, or Latin-1 bytes in other locales.
    char32_t c = b;
    size_t len = 1;
    if (utf8_) {
      len = Utf8Length(b);
      if (rest.size() < len) {
        if (!timedOut) break;
        p = s.size();  // a broken character at the end is dropped
        continue;
      }
      c = len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
      for (size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(rest[k]) & 0x3F);
      if (len == 1) c = 0;
    }
    const uint8_t cp = c ? UnicodeToCp850(c) : '?';
    if (c && (cp != '?' || c == '?')) {
      out.push_back(CharKey(cp));
    } else if (c) {
      out.push_back(kbNotShown);  // refused where it is typed, never shown as another one
    }
    p += len;
  }
  pending_.erase(0, p);
}

}  // namespace lisdor
