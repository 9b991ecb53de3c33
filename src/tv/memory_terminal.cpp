/*
 * Stands in for a real terminal: output goes into a grid of cells, and input comes from a queue of
 * keys, resizes and checks. ReadKey takes the steps in order, running checks itself between keys,
 * and ends with kbShutdown when the queue is empty. Cell, RowCp850 and Text read the result.
 */
#include "tv/memory_terminal.h"

#include "platform/cp850.h"
#include "tv/keys.h"

namespace lisdor {

MemoryTerminal::MemoryTerminal(int width, int height, ColourMode mode)
    : width_(width),
      height_(height),
      mode_(mode),
      grid_(static_cast<size_t>(width * height), TCell{' ', 0x07}) {}

void MemoryTerminal::WriteCells(int col, int row, std::span<const TCell> cells) {
  if (row < 0 || row >= height_) return;
  for (size_t i = 0; i < cells.size(); ++i) {
    const int x = col + static_cast<int>(i);
    // Cells outside the row are clipped one by one, so a run starting at col = -2 still shows from
    // its third cell.
    if (x < 0 || x >= width_) continue;
    grid_[static_cast<size_t>(row * width_ + x)] = cells[i];
    ++cellsWritten_;
  }
}

void MemoryTerminal::SetCursor(int col, int row, bool visible) {
  cursor_ = {col, row};
  cursorVisible_ = visible;
}

uint16_t MemoryTerminal::ReadKey(int) {
  for (;;) {
    if (script_.empty() || script_.front().check) {
      // The application idles once before each check and before the end of the script, so
      // that the clock and the status line are up to date.
      if (!idled_) {
        // Stays set until the next key is delivered, so consecutive checks share one idle pass.
        idled_ = true;
        return kbNoKey;
      }
      if (script_.empty()) {
        // Freezes the screen before shutdown is reported, so that later drawing, such as closing
        // windows, does not alter what Cell returns.
        if (!ended_) snapshot_ = grid_;
        ended_ = true;
        return kbShutdown;
      }
      auto check = std::move(script_.front().check);
      // The step leaves the queue before it runs, so a check that reads keys does not meet itself
      // again.
      script_.pop_front();
      check();
      continue;
    }
    const Step step = script_.front();
    script_.pop_front();
    const uint16_t key = step.key;
    if (key == kbResized) {
      width_ = step.resize.x;
      height_ = step.resize.y;
      // A resize blanks the grid; the contents return only when the program redraws.
      grid_.assign(static_cast<size_t>(width_ * height_), TCell{' ', 0x07});
    }
    idled_ = false;
    return key;
  }
}

void MemoryTerminal::PushKey(uint16_t keyCode) {
  script_.push_back(Step{keyCode, {}, {}});
  // New input makes Cell read the live grid again.
  ended_ = false;
}

void MemoryTerminal::PushResize(int width, int height) {
  script_.push_back(Step{kbResized, {}, TPoint{width, height}});
  ended_ = false;
}

void MemoryTerminal::PushCheck(std::function<void()> check) {
  script_.push_back(Step{0, std::move(check), {}});
  ended_ = false;
}

const TCell& MemoryTerminal::Cell(int col, int row) const {
  const auto& g = ended_ ? snapshot_ : grid_;
  return g[static_cast<size_t>(row * width_ + col)];
}

std::string MemoryTerminal::RowCp850(int row) const {
  std::string s;
  for (int x = 0; x < width_; ++x) s += static_cast<char>(Cell(x, row).ch);
  return s;
}

std::string MemoryTerminal::Text(int col, int row, int width) const {
  std::string s;
  for (int x = col; x < col + width && x < width_; ++x) {
    const char32_t c = Cp850ToUnicode(Cell(x, row).ch);
    if (c < 0x80) {
      s += static_cast<char>(c);
    } else if (c < 0x800) {
      s += static_cast<char>(0xC0 | (c >> 6));
      s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      s += static_cast<char>(0xE0 | (c >> 12));
      s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return s;
}

}  // namespace lisdor
