/*
 * Supplies the index tables that carry a view's colour towards the application palette. Each table
 * is built at the first call of its function and then shared, so the returned references stay
 * valid while the program runs.
 */
#include "tv/palette.h"

namespace lisdor {
namespace {

// Consecutive indexes: Range(8, 8) gives 8..15.
TPalette Range(uint8_t first, int count) {
  std::vector<uint8_t> v;
  for (int i = 0; i < count; ++i) v.push_back(static_cast<uint8_t>(first + i));
  return TPalette(v.data(), v.size());
}

}  // namespace

const TPalette& BlueWindowPalette() {
  static const TPalette p = Range(8, 8);
  return p;
}
const TPalette& CyanWindowPalette() {
  static const TPalette p = Range(16, 8);
  return p;
}
const TPalette& GreyWindowPalette() {
  static const TPalette p = Range(24, 8);
  return p;
}
const TPalette& DialogPalette() {
  static const TPalette p = Range(32, 32);
  return p;
}
const TPalette& FramePalette() {
  // Colour 3 of a frame gives 2 here, which a blue window maps to entry 9 of the application
  // palette.
  static const TPalette p{1, 1, 2, 2, 3};
  return p;
}
const TPalette& StatusLinePalette() {
  static const TPalette p = Range(2, 6);
  return p;
}
const TPalette& BackgroundPalette() {
  static const TPalette p{1};
  return p;
}
const TPalette& StaticTextPalette() {
  static const TPalette p{6};
  return p;
}
const TPalette& LabelPalette() {
  static const TPalette p{7, 8, 9, 9};
  return p;
}
const TPalette& ButtonPalette() {
  static const TPalette p{10, 11, 12, 13, 14, 14, 14, 15};
  return p;
}
const TPalette& InputLinePalette() {
  static const TPalette p{19, 19, 20, 21};
  return p;
}

}  // namespace lisdor
