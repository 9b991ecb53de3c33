/*
 * Draws a text in one pass, a row at a time, taking as many whole words as fit. Rows left over are
 * blank, and text beyond the last row is not shown.
 */
#include "tv/static_text.h"

namespace lisdor {

TStaticText::TStaticText(const TRect& bounds, std::string staticText)
    : TView(bounds), text(std::move(staticText)) {}

void TStaticText::Draw() {
  const uint8_t color = GetColor(1);
  const std::string& s = text;
  const int len = static_cast<int>(s.size());
  const int w = size.x;
  TDrawBuffer b(w);
  int p = 0;
  // Holds over wrapped rows until a new line mark ends it.
  bool centre = false;
  for (int y = 0; y < size.y; ++y) {
    b.MoveChar(0, ' ', color, w);
    if (p < len) {
      if (s[p] == kCentreMark) {
        centre = true;
        ++p;
      }
      const int start = p;
      int lastBreak = p;
      // Take whole words while they fit in the width and no new line comes.
      do {
        lastBreak = p;
        while (p < len && s[p] == ' ') ++p;
        while (p < len && s[p] != ' ' && s[p] != kNewLineMark) ++p;
      } while (p < len && p < start + w && s[p] != kNewLineMark);
      // At width 10, "hello world" runs to 11, so the row goes back to 5; centred, it starts at
      // (10 - 5) / 2 = 2. A single word too long is cut at the width.
      if (p > start + w) p = lastBreak > start ? lastBreak : start + w;
      const int x = centre ? (w - (p - start)) / 2 : 0;
      b.MoveStr(
          x, std::string_view(s).substr(static_cast<size_t>(start), static_cast<size_t>(p - start)),
          0);
      while (p < len && s[p] == ' ') ++p;
      if (p < len && s[p] == kNewLineMark) {
        centre = false;
        ++p;
        if (p < len && s[p] == '\n') ++p;
      }
    }
    WriteLine(0, y, w, 1, b);
  }
}

}  // namespace lisdor
