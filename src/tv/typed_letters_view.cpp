#include "tv/typed_letters_view.h"

#include <algorithm>

#include "tv/draw_buffer.h"

namespace lisdor {

namespace {

// The line of an active frame (CP850 double horizontal).
constexpr uint8_t kFrameLine = 0xCD;

}  // namespace

TTypedLettersView::TTypedLettersView(const TRect& bounds, const TTypeAhead& typed)
    : TView(bounds), typed_(typed) {
  growMode = gfGrowLoY | gfGrowHiY;
  state = static_cast<uint16_t>(state & ~sfVisible);
}

void TTypedLettersView::Draw() {
  TDrawBuffer b(size.x);
  b.MoveChar(0, kFrameLine, GetColor(3), size.x);
  const std::string text = " " + typed_.Typed() + " ";
  b.MoveStr(0, std::string_view(text).substr(0, static_cast<size_t>(size.x)), GetColor(4));
  WriteLine(0, 0, size.x, 1, b);
}

void TTypedLettersView::Update() {
  const bool shown = !typed_.Typed().empty();
  if (shown != GetState(sfVisible)) {
    SetState(sfVisible, shown);
  } else if (shown) {
    DrawView();
  }
}

}  // namespace lisdor
