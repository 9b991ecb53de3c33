/*
 * Gives a view its drawing, colours, stacking and event passing by walking the chain of owners.
 * DrawView calls Draw, whose rows go through WriteLine to WriteBuf, and that places each cell on
 * the screen or drops it where it is clipped or covered. Stacking is the order of the owner's
 * subviews_: later views lie in front of earlier ones.
 */
#include "tv/view.h"

#include <algorithm>

#include "tv/commands.h"
#include "tv/group.h"
#include "tv/screen.h"

namespace lisdor {

TView::TView(const TRect& bounds) {
  origin = bounds.a;
  size = {bounds.Width(), bounds.Height()};
}

TView::~TView() {
  // Reaches into the owner, so the owner must still exist when a view that points to it is
  // destroyed.
  if (owner) owner->Remove(this);
}

void TView::Draw() {
  TDrawBuffer b(size.x);
  b.MoveChar(0, ' ', GetColor(1), size.x);
  for (int y = 0; y < size.y; ++y) WriteLine(0, y, size.x, 1, b);
}

void TView::HandleEvent(TEvent&) {}

uint16_t TView::Execute() {
  return cmCancel;
}

void TView::EndModal(uint16_t command) {
  TView* top = TopView();
  // Without the test against this, a modal view that keeps the base method would call itself
  // without end.
  if (top && top != this) top->EndModal(command);
}

void TView::GetEvent(TEvent& event) {
  if (owner)
    owner->GetEvent(event);
  else
    event = TEvent{};
}

void TView::PutEvent(const TEvent& event) {
  if (owner) owner->PutEvent(event);
}

void TView::SetState(uint16_t flag, bool enable) {
  const uint16_t before = state;
  if (enable)
    state |= flag;
  else
    state = static_cast<uint16_t>(state & ~flag);
  // Showing needs only this view drawn; after hiding, the owner redraws to bring back what the
  // view covered.
  if ((flag & sfVisible) && before != state && owner) {
    if (enable)
      DrawView();
    else
      owner->DrawView();
  }
}

void TView::ChangeBounds(const TRect& bounds) {
  origin = bounds.a;
  size = {bounds.Width(), bounds.Height()};
  DrawView();
}

// With a delta of 5 columns, gfGrowHiX alone widens the view by 5, while gfGrowLoX and gfGrowHiX
// together move it by 5 at the same width.
void TView::CalcBounds(TRect& bounds, TPoint delta) const {
  if (growMode & gfGrowLoX) bounds.a.x += delta.x;
  if (growMode & gfGrowHiX) bounds.b.x += delta.x;
  if (growMode & gfGrowLoY) bounds.a.y += delta.y;
  if (growMode & gfGrowHiY) bounds.b.y += delta.y;
}

void TView::GetData(void*) const {}
void TView::SetData(const void*) {}

uint8_t TView::GetColor(uint8_t index) const {
  int color = index;
  if (color == 0) return kErrorAttr;
  // Each palette found on the way up replaces the index with its entry: if entry 2 here is 7, the
  // next palette is asked for 7. Views without a palette pass the index on unchanged, and the last
  // value found is the attribute. An index past a palette's end or an entry of 0 gives kErrorAttr.
  for (const TView* v = this; v; v = v->owner) {
    const TPalette* p = v->GetPalette();
    if (!p || p->Size() == 0) continue;
    if (color > static_cast<int>(p->Size())) return kErrorAttr;
    color = (*p)[color];
    if (color == 0) return kErrorAttr;
  }
  return static_cast<uint8_t>(color);
}

void TView::DrawView() {
  if (Exposed()) Draw();
}

bool TView::Exposed() const {
  const TView* v = this;
  for (; v->owner; v = v->owner)
    if (!(v->state & sfVisible)) return false;
  if (!(v->state & sfVisible)) return false;
  const auto* root = dynamic_cast<const TGroup*>(v);
  return root && root->Screen();
}

void TView::WriteBuf(int x, int y, int w, int h, const TCell* cells) {
  // Exposed also establishes that the outermost view is a TGroup with a screen, which the
  // static_cast and the screen pointer below depend on.
  if (!Exposed()) return;
  // The chain of views from this one up to the outermost group.
  const TView* chain[32];
  int depth = 0;
  for (const TView* v = this; v && depth < 32; v = v->owner) chain[depth++] = v;
  const auto* root = static_cast<const TGroup*>(chain[depth - 1]);
  TScreen* screen = root->Screen();
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) {
      TPoint p{x + c, y + r};
      bool visible = true;
      for (int i = 0; i < depth && visible; ++i) {
        const TView* v = chain[i];
        // p is in v's own coordinates here; adding v's origin turns it into the owner's, the same
        // ones the siblings' bounds use. Column 2 of a view at 5 in an owner at 10 ends as screen
        // column 17.
        if (!TRect(0, 0, v->size.x, v->size.y).Contains(p)) {
          visible = false;
          break;
        }
        p.x += v->origin.x;
        p.y += v->origin.y;
        const TGroup* g = v->owner;
        if (!g) break;
        // Hidden where a visible sibling in front of v covers the point.
        const auto& subs = g->subviews_;
        auto it = std::find(subs.begin(), subs.end(), v);
        // Starts just past v, since only later siblings lie in front. v must be in its owner's
        // list for this step to be valid.
        for (++it; it != subs.end(); ++it) {
          const TView* s = *it;
          if ((s->state & sfVisible) && s->GetBounds().Contains(p)) {
            visible = false;
            break;
          }
        }
      }
      if (visible && p.x >= 0 && p.y >= 0 && p.x < screen->Width() && p.y < screen->Height())
        screen->At(p.x, p.y) = cells[r * w + c];
    }
  }
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer) {
  // WriteBuf reads w cells from the buffer, so w may not exceed what the buffer holds.
  w = std::min(w, buffer.Width());
  for (int r = 0; r < h; ++r) WriteBuf(x, y + r, w, 1, buffer.Data());
}

void TView::WriteChar(int x, int y, uint8_t ch, uint8_t colorIndex, int count) {
  if (count <= 0) return;
  TDrawBuffer b(count);
  b.MoveChar(0, ch, GetColor(colorIndex), count);
  WriteLine(x, y, count, 1, b);
}

TRect TView::GetBounds() const {
  return TRect(origin, TPoint{origin.x + size.x, origin.y + size.y});
}

TRect TView::GetExtent() const {
  return TRect(0, 0, size.x, size.y);
}

TPoint TView::MakeGlobal(TPoint p) const {
  for (const TView* v = this; v; v = v->owner) {
    p.x += v->origin.x;
    p.y += v->origin.y;
  }
  return p;
}

bool TView::Focused() const {
  // Both bits must be set in this view and in its owners up to the outermost; sfFocused is not
  // consulted.
  for (const TView* v = this; v; v = v->owner)
    if ((v->state & (sfVisible | sfSelected)) != (sfVisible | sfSelected)) return false;
  return true;
}

void TView::Select() {
  if (!owner) return;
  if (options & ofTopSelect) MakeFirst();
  owner->SetCurrent(this);
}

void TView::MakeFirst() {
  if (!owner || owner->First() == this) return;
  PutInFrontOf(owner->First());
}

void TView::PutInFrontOf(TView* target) {
  if (!owner || target == this) return;
  auto& subs = owner->subviews_;
  // Erased before the target is looked up, because erasing shifts the positions. In the order A,
  // B, C, putting A in front of B gives B, A, C. A target that is not a sibling sends the view to
  // the back, as nullptr does.
  subs.erase(std::find(subs.begin(), subs.end(), this));
  auto at = target ? std::find(subs.begin(), subs.end(), target) : subs.end();
  if (at == subs.end())
    subs.insert(subs.begin(), this);
  else
    subs.insert(at + 1, this);
  owner->DrawView();
}

void TView::ClearEvent(TEvent& event) {
  event.what = evNothing;
  event.info = reinterpret_cast<intptr_t>(this);
}

void TView::SetCursor(int x, int y) {
  cursor = {x, y};
}

TView* TView::TopView() {
  for (TView* v = this; v; v = v->owner)
    if (v->state & sfModal) return v;
  return nullptr;
}

}  // namespace lisdor
