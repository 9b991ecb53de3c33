/*
 * Edits a string in one row. Each key handled changes data or curPos, then firstPos is adjusted to
 * keep the cursor in the visible part, and Draw shows the text from there. The first and last
 * columns are reserved for the arrows that mark hidden text.
 */
#include "tv/input_line.h"

#include <algorithm>
#include <cstring>

namespace lisdor {

TInputLine::TInputLine(const TRect& bounds, int maxLength) : TView(bounds), maxLen(maxLength) {
  options |= ofSelectable;
  state |= sfCursorVis;
}

void TInputLine::Draw() {
  const uint8_t color = GetColor(Focused() ? 2 : 1);
  const int room = std::max(0, size.x - 2);
  TDrawBuffer b(size.x);
  b.MoveChar(0, ' ', color, size.x);
  // substr throws when its start lies past the end, hence the test.
  if (firstPos < static_cast<int>(data.size()))
    b.MoveStr(
        1, std::string_view(data).substr(static_cast<size_t>(firstPos), static_cast<size_t>(room)),
        color);
  if (firstPos > 0) b.MoveChar(0, 0x11, GetColor(4), 1);  // more text to the left
  if (static_cast<int>(data.size()) - firstPos > room)
    b.MoveChar(size.x - 1, 0x10, GetColor(4), 1);  // more text to the right
  WriteLine(0, 0, size.x, 1, b);
  // The text starts in column 1, so the cursor is shifted by one.
  SetCursor(curPos - firstPos + 1, 0);
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what != evKeyDown || !Focused()) return;
  const int len = static_cast<int>(data.size());
  switch (event.keyCode) {
    case kbLeft:
      curPos = std::max(0, curPos - 1);
      break;
    case kbRight:
      curPos = std::min(len, curPos + 1);
      break;
    case kbHome:
      curPos = 0;
      break;
    case kbEnd:
      curPos = len;
      break;
    case kbBack:
      if (curPos > 0) data.erase(static_cast<size_t>(--curPos), 1);
      break;
    case kbDel:
      if (curPos < len) data.erase(static_cast<size_t>(curPos), 1);
      break;
    default: {
      const uint8_t ch = event.CharCode();
      // Returning before ClearEvent leaves Tab, Enter, function keys and kbNotShown (low byte 0)
      // to other views.
      if (ch < 32 || ch == 0x7F) return;  // not a character: left for others
      // In a full field the character is dropped, but the key still counts as handled.
      if (len < maxLen) data.insert(static_cast<size_t>(curPos++), 1, static_cast<char>(ch));
      break;
    }
  }
  const int room = std::max(1, size.x - 2);
  if (curPos < firstPos) firstPos = curPos;
  // Scrolls just far enough: with room = 10, curPos = 10 and firstPos = 0, firstPos becomes 1.
  if (curPos - firstPos >= room) firstPos = curPos - room + 1;
  ClearEvent(event);
  DrawView();
}

void TInputLine::SetState(uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  // The colour depends on the focus, so these flags need a redraw.
  if (flag & (sfSelected | sfActive | sfFocused)) DrawView();
}

void TInputLine::GetData(void* rec) const {
  auto* out = static_cast<char*>(rec);
  // rec must hold maxLen bytes; a text of full length has no zero byte after it.
  std::memset(out, 0, static_cast<size_t>(maxLen));
  std::memcpy(out, data.data(), std::min(data.size(), static_cast<size_t>(maxLen)));
}

void TInputLine::SetData(const void* rec) {
  const auto* in = static_cast<const char*>(rec);
  size_t n = 0;
  while (n < static_cast<size_t>(maxLen) && in[n] != 0) ++n;
  data.assign(in, n);
  curPos = static_cast<int>(n);
  firstPos = 0;
  DrawView();
}

}  // namespace lisdor
