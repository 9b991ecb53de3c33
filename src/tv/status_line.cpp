#include "tv/status_line.h"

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

void TStatusLine::Draw() {
  const uint8_t cNormal = GetColor(1);
  const uint8_t cShortcut = GetColor(3);
  TDrawBuffer b(size.x);
  b.MoveChar(0, ' ', cNormal, size.x);
  int i = 0;
  bool any = false;
  if (items_) {
    for (const TStatusItem& item : *items_) {
      if (item.text.empty()) continue;
      const int l = CStrLen(item.text);
      if (i + 1 + l > size.x) break;
      b.MoveCStr(i + 1, item.text, cNormal, cShortcut);
      i += l + 1;
      any = true;
    }
  }
  if (!hint_.empty() && i + 1 < size.x) {
    if (any) {
      b.MoveStr(i + 1, "\xB3", cNormal);
      i += 2;
    }
    b.MoveStr(i + 1, hint_, cNormal);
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
