/*
 * Copies the letters typed so far into a frame note, which starts hidden and is shown only while
 * letters exist.
 */
#include "tv/typed_letters_view.h"

namespace lisdor {

TTypedLettersView::TTypedLettersView(const TRect& bounds, const TTypeAhead& typed)
    : TFrameNoteView(bounds, ""), typed_(typed) {
  state = static_cast<uint16_t>(state & ~sfVisible);
}

void TTypedLettersView::Update() {
  text = " " + typed_.Typed() + " ";
  Show(!typed_.Typed().empty());
}

}  // namespace lisdor
