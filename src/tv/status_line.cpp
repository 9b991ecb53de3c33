#include "tv/status_line.h"

#include <vector>

namespace lisdor {

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs)
    : TView(bounds), defs_(std::move(defs)) {
  growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
}

const TStatusDef* TStatusLine::FindDef(uint16_t context) const {
  for (const TStatusDef& d : defs_)
    if (context >= d.min && context <= d.max) return &d;
  return nullptr;
}

std::string TStatusLine::Hint(uint16_t) const {
  return {};
}

void TStatusLine::Update(uint16_t context) {
  const TStatusDef* def = FindDef(context);
  const std::vector<TStatusItem>* items = def ? &def->items : nullptr;
  std::string hint = Hint(context);
  if (shown_ && items == items_ && hint == hint_) {
    shownCtx_ = context;
    return;
  }
  shown_ = true;
  items_ = items;
  hint_ = std::move(hint);
  shownCtx_ = context;
  DrawView();
}

namespace {

// One character of the row and whether it is drawn in the shortcut colour.
struct RowChar {
  char ch;
  bool high;
};

// Drops the blanks around each separator "│" (" │ " becomes "│").
void CompactSeparators(std::vector<RowChar>& row) {
  std::vector<RowChar> out;
  out.reserve(row.size());
  for (size_t i = 0; i < row.size(); ++i) {
    const bool blankBeforeBar =
        row[i].ch == ' ' && i + 2 < row.size() && row[i + 1].ch == '\xB3' && row[i + 2].ch == ' ';
    if (blankBeforeBar) {
      out.push_back(row[i + 1]);
      i += 2;
      continue;
    }
    out.push_back(row[i]);
  }
  row.swap(out);
}

}  // namespace

void TStatusLine::Draw() {
  const uint8_t cNormal = GetColor(1);
  const uint8_t cShortcut = GetColor(3);
  // A blank, each shown item followed by a blank, then "│ " (after items) and the hint.
  std::vector<RowChar> row{{' ', false}};
  bool any = false;
  if (items_) {
    for (const TStatusItem& item : *items_) {
      if (item.text.empty()) continue;
      bool high = false;
      for (char c : item.text) {
        if (c == '~') {
          high = !high;
        } else {
          row.push_back({c, high});
        }
      }
      row.push_back({' ', false});
      any = true;
    }
  }
  if (!hint_.empty()) {
    if (any) {
      row.push_back({'\xB3', false});
      row.push_back({' ', false});
    }
    for (char c : hint_) row.push_back({c, false});
  }
  // A line too long for the row keeps every key and hint whole by narrower separators.
  if (static_cast<int>(row.size()) > size.x) CompactSeparators(row);
  TDrawBuffer b(size.x);
  b.MoveChar(0, ' ', cNormal, size.x);
  for (int x = 0; x < size.x && x < static_cast<int>(row.size()); ++x) {
    TCell& cell = b[x];
    cell.ch = static_cast<uint8_t>(row[static_cast<size_t>(x)].ch);
    cell.attr = row[static_cast<size_t>(x)].high ? cShortcut : cNormal;
  }
  WriteLine(0, 0, size.x, 1, b);
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what != evKeyDown || !items_) return;
  for (const TStatusItem& item : *items_) {
    if (item.keyCode == event.keyCode) {
      event = TEvent::Command(item.command);
      return;
    }
  }
}

}  // namespace lisdor
