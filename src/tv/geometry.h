#pragma once
// Points and rectangles of the text screen, in columns and rows.

namespace lisdor {

struct TPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TPoint&) const = default;
};

// A rectangle from a (top-left, included) to b (bottom-right, excluded).
struct TRect {
  TPoint a;
  TPoint b;
  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}
  bool operator==(const TRect&) const = default;

  // Moves both corners by (dx, dy).
  TRect& Move(int dx, int dy);
  // Moves a by (-dx, -dy) and b by (dx, dy): a positive delta makes the rectangle larger.
  TRect& Grow(int dx, int dy);
  bool Contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
  int Width() const { return b.x - a.x; }
  int Height() const { return b.y - a.y; }
};

}  // namespace lisdor
