#pragma once
// The letters typed in a row on a list, shown on the bottom frame of its window (" con ")
// while there are any.

#include "tv/frame_note_view.h"
#include "tv/type_ahead.h"

namespace lisdor {

class TTypedLettersView : public TFrameNoteView {
 public:
  // bounds: one row of the owner's bottom frame; typed must outlive the view.
  TTypedLettersView(const TRect& bounds, const TTypeAhead& typed);
  // Shows the letters between blanks while there are any, else hides; redrawn.
  void Update();

 private:
  const TTypeAhead& typed_;
};

}  // namespace lisdor
