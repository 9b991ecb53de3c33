/*
 * Draws one row of frame line with the text on top, cut to the row's width.
 */
#include "tv/frame_note_view.h"

#include "tv/draw_buffer.h"

namespace lisdor {

namespace {

// The line of an active frame (CP850 double horizontal).
constexpr uint8_t kFrameLine = 0xCD;

}  // namespace

TFrameNoteView::TFrameNoteView(const TRect& bounds, std::string noteText)
    : TView(bounds), text(std::move(noteText)) {
  // Both edges follow the owner's bottom, so the note stays on the frame when the window changes
  // height.
  growMode = gfGrowLoY | gfGrowHiY;
}

void TFrameNoteView::Draw() {
  TDrawBuffer b(size.x);
  b.MoveChar(0, kFrameLine, GetColor(3), size.x);
  b.MoveStr(0, std::string_view(text).substr(0, static_cast<size_t>(size.x)), GetColor(4));
  WriteLine(0, 0, size.x, 1, b);
}

void TFrameNoteView::Show(bool shown) {
  // A note already visible is redrawn, so that a changed text appears.
  if (shown != GetState(sfVisible)) {
    SetState(sfVisible, shown);
  } else if (shown) {
    DrawView();
  }
}

}  // namespace lisdor
