#pragma once
// The only door to the screen and the keyboard: size, rows of cells, the cursor, one key
// read with a timeout, the beep and the colour mode.

#include <cstdint>
#include <span>

#include "tv/draw_buffer.h"
#include "tv/geometry.h"

namespace lisdor {

enum class ColourMode { kColour, kBlackWhite, kMonochrome };

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Columns and rows of the screen (never less than 80 x 24).
  virtual TPoint Size() const = 0;
  virtual ColourMode Mode() const = 0;
  // Writes cells from (col, row) to the right; shown at the next Flush.
  virtual void WriteCells(int col, int row, std::span<const TCell> cells) = 0;
  // Places the cursor, or hides it.
  virtual void SetCursor(int col, int row, bool visible) = 0;
  // Shows everything written since the last Flush.
  virtual void Flush() = 0;
  // Waits at most timeoutMs (0: just looks) for a key. Returns its DOS key code, kbNoKey
  // when none came, kbResized after a change of size, kbShutdown when the program must end.
  virtual uint16_t ReadKey(int timeoutMs) = 0;
  virtual void Beep() = 0;
  // The signal that asked the program to end (after ReadKey returned kbShutdown), or 0.
  virtual int ShutdownSignal() const { return 0; }
  // True when the user ended the program where no screen could be shown (Alt-X on the
  // notice of a terminal too small); ReadKey then returned kbShutdown.
  virtual bool QuitWithoutScreen() const { return false; }
};

}  // namespace lisdor
