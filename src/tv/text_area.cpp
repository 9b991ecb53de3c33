/*
 * Keeps the text in one string and derives the wrapped rows from it. A handled key changes the
 * string or the cursor, a byte offset into it; then the rows are rebuilt, the top row is adjusted
 * and the view is redrawn. The cursor's row and column are worked out from the rows when needed,
 * so rows_ must match text_ before CursorRow, GoTo or Draw runs.
 */
#include "tv/text_area.h"

#include <algorithm>

#include "tv/group.h"
#include "tv/keys.h"
#include "tv/screen.h"

namespace lisdor {

std::vector<TextRow> WrapText(std::string_view text, int width) {
  // The floor of 2 keeps w above 0, where the inner loop would never end, and keeps a negative
  // width from becoming a huge size_t.
  const size_t w = static_cast<size_t>(std::max(2, width));
  std::vector<TextRow> rows;
  size_t p = 0;
  while (true) {
    const size_t q = std::min(text.find('\n', p), text.size());
    while (q - p >= w) {
      // The last blank that leaves the row within the width, else a cut at the width.
      size_t breakAt = 0;
      // With width 5, "ab cdef" finds the blank at offset 2 and gives the rows [0, 3) and [3, 7):
      // the blank stays at the end of the row it breaks.
      for (size_t s = p + w - 1; s > p; --s) {
        if (text[s] == ' ') {
          breakAt = s + 1;
          break;
        }
      }
      if (breakAt == 0) breakAt = p + w;
      rows.push_back({p, breakAt, false});
      p = breakAt;
    }
    // Runs even when p equals q, so an empty text has one row and a final '\n' adds an empty one.
    // GoTo and CursorRow rely on rows_ not being empty.
    rows.push_back({p, q, true});
    if (q >= text.size()) break;
    p = q + 1;
  }
  return rows;
}

TTextArea::TTextArea(const TRect& bounds, size_t maxLength) : TView(bounds), maxLength_(maxLength) {
  options |= ofSelectable;
  state |= sfCursorVis;
  Rewrap();
}

void TTextArea::Rewrap() {
  rows_ = WrapText(text_, size.x);
}

size_t TTextArea::CursorRow() const {
  // An offset where one row ends and the next starts belongs to the later row.
  size_t r = 0;
  while (r + 1 < rows_.size() && rows_[r + 1].start <= cursor_) ++r;
  return r;
}

void TTextArea::GoTo(size_t r, size_t col) {
  const TextRow& row = rows_[r];
  // A row that does not end its line gives its last place to the next row.
  const size_t last = row.lastOfLine ? row.end : std::max(row.start, row.end - 1);
  cursor_ = std::min(row.start + col, last);
}

void TTextArea::KeepCursorInSight() {
  const int r = static_cast<int>(CursorRow());
  if (r < top_) top_ = r;
  if (r >= top_ + size.y) top_ = r - size.y + 1;
  // Leaves no blank rows below the text while there are rows above to show; a text shorter than
  // the view gives a negative number here, raised to 0.
  top_ = std::max(0, std::min(top_, static_cast<int>(rows_.size()) - size.y));
  // With a height of 0 the steps above can leave top_ at r + 1.
  top_ = std::min(top_, r);
}

void TTextArea::SetText(std::string_view text) {
  text_.assign(text.substr(0, maxLength_));
  cursor_ = text_.size();
  top_ = 0;
  Rewrap();
  KeepCursorInSight();
  DrawView();
}

void TTextArea::Draw() {
  const uint8_t color = GetColor(Focused() ? 2 : 1);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b(size.x);
    b.MoveChar(0, ' ', color, size.x);
    const size_t r = static_cast<size_t>(top_ + y);
    if (r < rows_.size()) {
      b.MoveStr(0, std::string_view(text_).substr(rows_[r].start, rows_[r].end - rows_[r].start),
                color);
    }
    WriteLine(0, y, size.x, 1, b);
  }
  const size_t r = CursorRow();
  SetCursor(static_cast<int>(cursor_ - rows_[r].start), static_cast<int>(r) - top_);
}

void TTextArea::Refuse() {
  const TView* v = this;
  while (v->owner != nullptr) v = v->owner;
  if (const auto* root = dynamic_cast<const TGroup*>(v); root && root->Screen()) {
    root->Screen()->terminal().Beep();
  }
}

void TTextArea::Insert(char c) {
  // A full text drops the character, but HandleEvent still clears the key.
  if (text_.size() >= maxLength_) {
    Refuse();
    return;
  }
  text_.insert(cursor_++, 1, c);
}

void TTextArea::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what != evKeyDown || !Focused()) return;
  const size_t r = CursorRow();
  const size_t col = cursor_ - rows_[r].start;
  const size_t page = static_cast<size_t>(std::max(1, size.y));
  switch (event.keyCode) {
    case kbLeft:
      if (cursor_ > 0) --cursor_;
      break;
    case kbRight:
      if (cursor_ < text_.size()) ++cursor_;
      break;
    case kbUp:
      if (r > 0) GoTo(r - 1, col);
      break;
    case kbDown:
      if (r + 1 < rows_.size()) GoTo(r + 1, col);
      break;
    case kbPgUp:
      // The comparison comes first because r - page is unsigned and would wrap.
      GoTo(r > page ? r - page : 0, col);
      break;
    case kbPgDn:
      GoTo(std::min(r + page, rows_.size() - 1), col);
      break;
    case kbHome:
      cursor_ = rows_[r].start;
      break;
    case kbEnd:
      // GoTo clamps the column, so on a row that does not end its line the cursor stops on the
      // last character instead of slipping to the next row.
      GoTo(r, rows_[r].end - rows_[r].start);
      break;
    case kbBack:
      if (cursor_ > 0) text_.erase(--cursor_, 1);
      break;
    case kbDel:
      if (cursor_ < text_.size()) text_.erase(cursor_, 1);
      break;
    case kbEnter:
      Insert('\n');
      break;
    case kbNotShown:
      Refuse();
      break;
    default: {
      const uint8_t ch = event.CharCode();
      if (ch < 32 || ch == 0x7F) return;  // not a character: left for the owner
      Insert(static_cast<char>(ch));
      break;
    }
  }
  Rewrap();
  KeepCursorInSight();
  ClearEvent(event);
  DrawView();
}

void TTextArea::SetState(uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  if (flag & (sfSelected | sfActive | sfFocused)) DrawView();
}

}  // namespace lisdor
