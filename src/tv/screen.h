#pragma once
// The screen buffer views draw into, and its presentation on a terminal: only the cells
// that changed since the last presentation are sent.

#include <vector>

#include "tv/draw_buffer.h"
#include "tv/terminal.h"

namespace lisdor {

class TScreen {
 public:
  explicit TScreen(Terminal& terminal);

  Terminal& terminal() { return terminal_; }
  int Width() const { return size_.x; }
  int Height() const { return size_.y; }
  // Follows the terminal's size (after kbResized), every cell blank; everything is sent at
  // the next Present.
  void Resize();

  TCell& At(int x, int y) { return cells_[static_cast<size_t>(y * size_.x + x)]; }
  const TCell& At(int x, int y) const { return cells_[static_cast<size_t>(y * size_.x + x)]; }
  void SetCursor(int x, int y, bool visible);

  // Sends the changed cells and the cursor to the terminal and flushes it.
  void Present();
  // Makes the next Present send every cell.
  void Invalidate();

 private:
  Terminal& terminal_;
  TPoint size_;
  std::vector<TCell> cells_;
  std::vector<TCell> shown_;
  bool allDirty_ = true;
  TPoint cursor_;
  bool cursorVisible_ = false;
};

}  // namespace lisdor
