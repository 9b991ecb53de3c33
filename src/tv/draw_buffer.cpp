/*
 * Fills one line of cells, clipping at both edges, so callers may pass columns that lie partly
 * outside the buffer.
 */
#include "tv/draw_buffer.h"

namespace lisdor {

// A width of zero or less still gives one cell.
TDrawBuffer::TDrawBuffer(int width) : cells_(static_cast<size_t>(width > 0 ? width : 1)) {}

void TDrawBuffer::MoveChar(int x, uint8_t ch, uint8_t attr, int count) {
  for (int i = 0; i < count && x + i < Width(); ++i) {
    // Columns left of 0 are skipped but counted: x = -2 with count 5 fills columns 0 to 2.
    if (x + i < 0) continue;
    TCell& c = (*this)[x + i];
    c.ch = ch;
    if (attr != 0) c.attr = attr;
  }
}

int TDrawBuffer::MoveStr(int x, std::string_view text, uint8_t attr) {
  int n = 0;
  for (char ch : text) {
    if (x + n >= Width()) break;
    if (x + n >= 0) {
      TCell& c = (*this)[x + n];
      c.ch = static_cast<uint8_t>(ch);
      if (attr != 0) c.attr = attr;
    }
    ++n;
  }
  // Includes characters clipped on the left, so x plus this result is the next column.
  return n;
}

int TDrawBuffer::MoveCStr(int x, std::string_view text, uint8_t attr, uint8_t hiAttr) {
  int n = 0;
  bool high = false;
  for (char ch : text) {
    if (ch == '~') {
      high = !high;
      continue;
    }
    if (x + n >= Width()) break;
    if (x + n >= 0) {
      TCell& c = (*this)[x + n];
      c.ch = static_cast<uint8_t>(ch);
      // Unlike in MoveStr, an attribute of 0 is written as it is.
      c.attr = high ? hiAttr : attr;
    }
    ++n;
  }
  return n;
}

void TDrawBuffer::PutAttribute(int x, uint8_t attr, int count) {
  for (int i = 0; i < count; ++i)
    if (x + i >= 0 && x + i < Width()) (*this)[x + i].attr = attr;
}

void TDrawBuffer::PutChar(int x, uint8_t ch) {
  if (x >= 0 && x < Width()) (*this)[x].ch = ch;
}

int CStrLen(std::string_view text) {
  int n = 0;
  for (char c : text)
    if (c != '~') ++n;
  return n;
}

}  // namespace lisdor
