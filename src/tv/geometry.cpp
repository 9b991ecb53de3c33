/*
 * Shifts or enlarges a rectangle in place, returning it so that calls can be chained.
 */
#include "tv/geometry.h"

namespace lisdor {

TRect& TRect::Move(int dx, int dy) {
  a.x += dx;
  a.y += dy;
  b.x += dx;
  b.y += dy;
  return *this;
}

TRect& TRect::Grow(int dx, int dy) {
  a.x -= dx;
  a.y -= dy;
  b.x += dx;
  b.y += dy;
  return *this;
}

}  // namespace lisdor
