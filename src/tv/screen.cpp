/*
 * Keeps two pictures, the one being drawn and the one last sent, and sends the terminal their
 * differences. Present copies what it sends into the second picture, then sets the cursor and
 * flushes.
 */
#include "tv/screen.h"

namespace lisdor {

TScreen::TScreen(Terminal& terminal) : terminal_(terminal) {
  Resize();
}

void TScreen::Resize() {
  const TPoint s = terminal_.Size();
  if (s == size_ && !cells_.empty()) return;
  // Blank: the picture may stand elsewhere at the new size, and what lies outside it stays
  // blank.
  cells_.assign(static_cast<size_t>(s.x * s.y), TCell{});
  size_ = s;
  shown_.assign(cells_.size(), TCell{});
  // Both pictures are blank now and would compare equal, so the flag is needed to send anything.
  allDirty_ = true;
}

void TScreen::SetCursor(int x, int y, bool visible) {
  cursor_ = {x, y};
  cursorVisible_ = visible;
}

void TScreen::Invalidate() {
  allDirty_ = true;
}

void TScreen::Present() {
  for (int y = 0; y < size_.y; ++y) {
    const size_t row = static_cast<size_t>(y * size_.x);
    int x = 0;
    while (x < size_.x) {
      if (!allDirty_ && cells_[row + x] == shown_[row + x]) {
        ++x;
        continue;
      }
      // Neighbouring changes go out together: columns 3, 4, 5 and 9 make two calls.
      int end = x + 1;
      while (end < size_.x && (allDirty_ || !(cells_[row + end] == shown_[row + end]))) ++end;
      terminal_.WriteCells(x, y,
                           std::span<const TCell>(&cells_[row + x], static_cast<size_t>(end - x)));
      for (int i = x; i < end; ++i) shown_[row + i] = cells_[row + i];
      x = end;
    }
  }
  allDirty_ = false;
  terminal_.SetCursor(cursor_.x, cursor_.y, cursorVisible_);
  terminal_.Flush();
}

}  // namespace lisdor
