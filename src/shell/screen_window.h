#pragma once
// The base of the program's screens and lists: a window that cannot be moved, resized,
// closed or zoomed, without shadow, whose Execute loops until EndModal stores a non-zero
// command.

#include <cstdint>
#include <string>

#include "tv/window.h"

namespace lisdor {

class TScreenWindow : public TWindow {
 public:
  // title is CP850 (at most 80 characters).
  TScreenWindow(const TRect& bounds, std::string title);
  // Stores the command (0 does not end the loop).
  void EndModal(uint16_t command) override;
  // result = 0; GetEvent and HandleEvent until result is not 0; returns it.
  uint16_t Execute() override;

  uint16_t result = 0;
};

// Bounds in the application for a list window over columns left to right (excluded) and
// every row above the status line: rows 0 to 23 on 80 x 25 (over the title line), 0 to 22
// on 80 x 24. A window on them takes gfGrowHiY, so that it follows a change of height.
TRect AboveStatusBounds(int left, int right);

}  // namespace lisdor
