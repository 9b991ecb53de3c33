/*
 * Pins the 16-bit key codes: a character key holds the character in its low byte and the scan code
 * in its high byte, as 'a' gives 0x1E61.
 */
#include "tv/keys.h"

#include <gtest/gtest.h>

namespace lisdor {
namespace {

TEST(Keys, CharactersAltAndCtrlKeysHaveTheirDosCodes) {
  EXPECT_EQ(CharKey('a'), 0x1E61);
  EXPECT_EQ(CharKey('A'), 0x1E41);
  EXPECT_EQ(CharKey('?'), 0x353F);
  EXPECT_EQ(CharKey('5'), 0x0635);
  EXPECT_EQ(CharKey(' '), kbSpace);
  EXPECT_EQ(CharKey('_'), 0x0C5F);
  EXPECT_EQ(CharKey(0x82), 0x0082);  // é
  EXPECT_EQ(CharKey(13), kbEnter);
  EXPECT_EQ(AltKey('x'), kbAltX);
  EXPECT_EQ(AltKey('1'), 0x7800);
  EXPECT_EQ(AltKey('9'), 0x8000);
  EXPECT_EQ(AltKey('?'), 0);
  EXPECT_EQ(GetAltChar(kbAltX), 'X');
  EXPECT_EQ(GetAltChar(0x7A00), '3');
  EXPECT_EQ(GetAltChar(kbF1), 0);
  // Both refusals give 0: F1 stands for no letter, and the code of a plain x (0x2D78) has a
  // character in its low byte.
  EXPECT_EQ(GetAltChar(CharKey('x')), 0);
  EXPECT_EQ(CtrlKey('p'), kbCtrlPrtSc);
  EXPECT_EQ(CtrlKey('c'), 0x2E03);
}

}  // namespace
}  // namespace lisdor
