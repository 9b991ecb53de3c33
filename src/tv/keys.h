#pragma once
// DOS key codes (scan code x 256 + character) and the helpers that read them.

#include <cstdint>

namespace lisdor {

inline constexpr uint16_t kbNoKey = 0x0000;
inline constexpr uint16_t kbEsc = 0x011B;
inline constexpr uint16_t kbEnter = 0x1C0D;
inline constexpr uint16_t kbCtrlEnter = 0x1C0A;
inline constexpr uint16_t kbBack = 0x0E08;
inline constexpr uint16_t kbTab = 0x0F09;
inline constexpr uint16_t kbShiftTab = 0x0F00;
inline constexpr uint16_t kbSpace = 0x3920;
inline constexpr uint16_t kbF1 = 0x3B00;
inline constexpr uint16_t kbF2 = 0x3C00;
inline constexpr uint16_t kbF3 = 0x3D00;
inline constexpr uint16_t kbF4 = 0x3E00;
inline constexpr uint16_t kbF5 = 0x3F00;
inline constexpr uint16_t kbF6 = 0x4000;
inline constexpr uint16_t kbF7 = 0x4100;
inline constexpr uint16_t kbF8 = 0x4200;
inline constexpr uint16_t kbF9 = 0x4300;
inline constexpr uint16_t kbF10 = 0x4400;
inline constexpr uint16_t kbF11 = 0x8500;
inline constexpr uint16_t kbF12 = 0x8600;
inline constexpr uint16_t kbHome = 0x4700;
inline constexpr uint16_t kbUp = 0x4800;
inline constexpr uint16_t kbPgUp = 0x4900;
inline constexpr uint16_t kbLeft = 0x4B00;
inline constexpr uint16_t kbRight = 0x4D00;
inline constexpr uint16_t kbEnd = 0x4F00;
inline constexpr uint16_t kbDown = 0x5000;
inline constexpr uint16_t kbPgDn = 0x5100;
inline constexpr uint16_t kbIns = 0x5200;
inline constexpr uint16_t kbDel = 0x5300;
inline constexpr uint16_t kbShiftDel = 0x0700;
inline constexpr uint16_t kbShiftIns = 0x0500;
inline constexpr uint16_t kbCtrlDel = 0x0600;
inline constexpr uint16_t kbCtrlIns = 0x0400;
inline constexpr uint16_t kbCtrlLeft = 0x7300;
inline constexpr uint16_t kbCtrlRight = 0x7400;
inline constexpr uint16_t kbCtrlEnd = 0x7500;
inline constexpr uint16_t kbCtrlPgDn = 0x7600;
inline constexpr uint16_t kbCtrlHome = 0x7700;
inline constexpr uint16_t kbCtrlPgUp = 0x8400;
// Ctrl-PrtSc; a terminal sends Ctrl-P for it.
inline constexpr uint16_t kbCtrlPrtSc = 0x7200;
inline constexpr uint16_t kbAltX = 0x2D00;
inline constexpr uint16_t kbAlt1 = 0x7800;  // Alt-2 0x7900 ... Alt-9 0x8000, Alt-0 0x8100

// A character typed that code page 850 cannot show: no character (its low byte is 0), so
// that a view refuses it as any key it does not take.
inline constexpr uint16_t kbNotShown = 0xFE00;

// Pseudo codes the terminal returns from ReadKey, never seen by views.
inline constexpr uint16_t kbResized = 0xFFFE;  // the terminal changed size
inline constexpr uint16_t kbShutdown =
    0xFFFF;  // end the program now (signal, hang-up, end of script)

// The DOS code of a plain character typed (US keyboard scan codes): 'a' -> 0x1E61,
// '?' -> 0x353F, '5' -> 0x0635; CP850 bytes above 127 get scan code 0.
uint16_t CharKey(uint8_t ch);
// The DOS code of Alt with a letter or digit ('x' -> 0x2D00), or 0 for other characters.
uint16_t AltKey(char ch);
// The letter or digit (upper case) of an Alt key code (0x2D00 -> 'X'), or 0.
char GetAltChar(uint16_t keyCode);
// The DOS code of Ctrl with a letter ('a' -> 0x1E01); Ctrl-P gives kbCtrlPrtSc.
uint16_t CtrlKey(char letter);

}  // namespace lisdor
