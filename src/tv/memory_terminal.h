#pragma once
// A terminal in memory for tests: a grid of cells, a script of keys and checks, a count of
// beeps. Reads no device and draws nothing.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tv/terminal.h"

namespace lisdor {

class MemoryTerminal : public Terminal {
 public:
  explicit MemoryTerminal(int width = 80, int height = 25, ColourMode mode = ColourMode::kColour);

  TPoint Size() const override { return {width_, height_}; }
  ColourMode Mode() const override { return mode_; }
  void WriteCells(int col, int row, std::span<const TCell> cells) override;
  void SetCursor(int col, int row, bool visible) override;
  void Flush() override { ++flushes_; }
  // The next script step. A key is returned. Before a check and before the end of the
  // script, kbNoKey is returned once (the application idles: clock and status line drawn);
  // then the check runs (it may add steps) and the script goes on. At the end a snapshot of
  // the screen is kept, and kbShutdown is returned from then on.
  uint16_t ReadKey(int timeoutMs) override;
  void Beep() override { ++beeps_; }

  // Script steps.
  void PushKey(uint16_t keyCode);
  void PushCheck(std::function<void()> check);
  // A step that gives the terminal a new size (ReadKey then returns kbResized).
  void PushResize(int width, int height);
  // True once ReadKey found the script empty.
  bool ScriptEnded() const { return ended_; }

  // The screen as shown (the snapshot taken when the script ended, if it has).
  const TCell& Cell(int col, int row) const;
  // Row text as CP850 bytes, or as UTF-8 (what a UTF-8 terminal shows).
  std::string RowCp850(int row) const;
  std::string RowText(int row) const { return Text(0, row, width_); }
  // Columns col..col+width-1 of a row as UTF-8.
  std::string Text(int col, int row, int width) const;
  TPoint Cursor() const { return cursor_; }
  bool CursorVisible() const { return cursorVisible_; }
  int Beeps() const { return beeps_; }
  int Flushes() const { return flushes_; }
  // Cells written by WriteCells since the start (to check that only changes are sent).
  long CellsWritten() const { return cellsWritten_; }

 private:
  struct Step {
    uint16_t key = 0;
    std::function<void()> check;
    TPoint resize;  // width and height for a kbResized step
  };
  int width_;
  int height_;
  ColourMode mode_;
  std::vector<TCell> grid_;
  std::vector<TCell> snapshot_;
  std::deque<Step> script_;
  bool ended_ = false;
  bool idled_ = false;
  TPoint cursor_;
  bool cursorVisible_ = false;
  int beeps_ = 0;
  int flushes_ = 0;
  long cellsWritten_ = 0;
};

}  // namespace lisdor
