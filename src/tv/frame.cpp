/*
 * Draws a window's border and title, with double lines while the owner is active and single ones
 * otherwise. One line buffer is refilled for the top, the sides and the bottom in turn.
 */
#include "tv/frame.h"

#include <algorithm>

#include "tv/window.h"

namespace lisdor {
namespace {

// Corner and line bytes (CP850): top-left, horizontal, top-right, vertical, bottom-left,
// bottom-right.
constexpr uint8_t kDouble[6] = {0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};
constexpr uint8_t kSingle[6] = {0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TFrame::Draw() {
  const bool active = owner && owner->GetState(sfActive);
  const uint8_t cFrame = GetColor(active ? 3 : 1);
  const uint8_t cTitle = GetColor(active ? 4 : 2);
  const uint8_t* k = active ? kDouble : kSingle;
  const int w = size.x;
  TDrawBuffer b(w);

  b.MoveChar(0, k[1], cFrame, w);
  b.PutChar(0, k[0]);
  b.PutChar(w - 1, k[2]);
  if (const auto* win = dynamic_cast<const TWindow*>(owner); win && !win->title.empty()) {
    // Leaves room for two corners and a space on each side of the title; a longer one is cut. With
    // w = 20 and 10 characters, the title starts at 5, with spaces at 4 and 15.
    const int l = std::min(static_cast<int>(win->title.size()), w - 4);
    if (l > 0) {
      const int i = (w - l) / 2;
      b.MoveChar(i - 1, ' ', cTitle, 1);
      b.MoveStr(i, std::string_view(win->title).substr(0, static_cast<size_t>(l)), cTitle);
      b.MoveChar(i + l, ' ', cTitle, 1);
    }
  }
  WriteLine(0, 0, w, 1, b);

  b.MoveChar(0, ' ', cFrame, w);
  b.PutChar(0, k[3]);
  b.PutChar(w - 1, k[3]);
  // The same line serves each inner row, and blanks what lies between the sides.
  for (int y = 1; y < size.y - 1; ++y) WriteLine(0, y, w, 1, b);

  if (size.y > 1) {
    b.MoveChar(0, k[1], cFrame, w);
    b.PutChar(0, k[4]);
    b.PutChar(w - 1, k[5]);
    WriteLine(0, size.y - 1, w, 1, b);
  }
}

}  // namespace lisdor
