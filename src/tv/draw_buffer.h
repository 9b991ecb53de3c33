#pragma once
// One screen cell (a CP850 byte and a DOS attribute) and a line buffer that views fill
// before writing it to the screen.

#include <cstdint>
#include <string_view>
#include <vector>

namespace lisdor {

struct TCell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const TCell&) const = default;
};

class TDrawBuffer {
 public:
  explicit TDrawBuffer(int width = 256);
  int Width() const { return static_cast<int>(cells_.size()); }

  // count copies of ch from column x; attr 0 keeps the cells' attributes.
  void MoveChar(int x, uint8_t ch, uint8_t attr, int count);
  // The CP850 text from column x; attr 0 keeps the attributes. Returns the columns written.
  int MoveStr(int x, std::string_view text, uint8_t attr);
  // The CP850 text from column x with ~ marks toggling between attr (outside) and hiAttr
  // (inside, the shortcut letter). Returns the columns written.
  int MoveCStr(int x, std::string_view text, uint8_t attr, uint8_t hiAttr);
  // Sets the attribute of count cells from column x.
  void PutAttribute(int x, uint8_t attr, int count = 1);
  void PutChar(int x, uint8_t ch);

  const TCell* Data() const { return cells_.data(); }
  TCell& operator[](int x) { return cells_[static_cast<size_t>(x)]; }
  const TCell& operator[](int x) const { return cells_[static_cast<size_t>(x)]; }

 private:
  std::vector<TCell> cells_;
};

// Length of a text with ~ marks, not counting the marks.
int CStrLen(std::string_view text);

}  // namespace lisdor
