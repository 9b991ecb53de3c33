#include "tv/keys.h"

#include <array>
#include <cctype>

namespace lisdor {
namespace {

// Scan codes of the US keyboard for the printable ASCII characters 32..126 (shifted
// characters share the scan code of their key).
constexpr std::array<uint8_t, 95> kScan = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28,  // space ! " # $ % & '
    0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ( ) * + , - . /
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,  // 0..7
    0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 8 9 : ; < = > ?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // @ A B C D E F G
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // H I J K L M N O
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // P Q R S T U V W
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // X Y Z [ \ ] ^ _
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,  // ` a b c d e f g
    0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // h i j k l m n o
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11,  // p q r s t u v w
    0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // x y z { | } ~
};

uint16_t Code(uint8_t scan, uint8_t ch) {
  return static_cast<uint16_t>(scan << 8 | ch);
}

}  // namespace

uint16_t CharKey(uint8_t ch) {
  if (ch >= 32 && ch <= 126) return Code(kScan[ch - 32], ch);
  switch (ch) {
    case 8:
      return kbBack;
    case 9:
      return kbTab;
    case 13:
      return kbEnter;
    case 27:
      return kbEsc;
    default:
      return ch;  // other bytes come with scan code 0
  }
}

uint16_t AltKey(char c) {
  const int u = std::toupper(static_cast<unsigned char>(c));
  if (u >= 'A' && u <= 'Z') return Code(kScan[u - 32], 0);
  if (u >= '1' && u <= '9') return static_cast<uint16_t>(kbAlt1 + ((u - '1') << 8));
  if (u == '0') return 0x8100;
  return 0;
}

char GetAltChar(uint16_t keyCode) {
  if ((keyCode & 0xFF) != 0) return 0;
  const int scan = keyCode >> 8;
  if (scan >= 0x78 && scan <= 0x80) return static_cast<char>('1' + scan - 0x78);
  if (scan == 0x81) return '0';
  for (int c = 'A'; c <= 'Z'; ++c)
    if (kScan[c - 32] == scan) return static_cast<char>(c);
  return 0;
}

uint16_t CtrlKey(char letter) {
  const int u = std::toupper(static_cast<unsigned char>(letter));
  if (u < 'A' || u > 'Z') return 0;
  if (u == 'P') return kbCtrlPrtSc;
  return Code(kScan[u - 32], static_cast<uint8_t>(u - 'A' + 1));
}

}  // namespace lisdor
