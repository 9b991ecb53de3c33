#pragma once
// The letters typed in a row on a list, shown on the bottom frame of its window (" con ")
// while there are any; hidden, it lets the frame's own line show through.

#include "tv/type_ahead.h"
#include "tv/view.h"

namespace lisdor {

class TTypedLettersView : public TView {
 public:
  // bounds: one row of the owner's bottom frame; typed must outlive the view.
  TTypedLettersView(const TRect& bounds, const TTypeAhead& typed);
  // The letters between blanks in the frame's title colour, the rest of the row as the
  // frame's line.
  void Draw() override;
  const TPalette* GetPalette() const override { return &FramePalette(); }
  // Shown while letters are typed, hidden otherwise; redrawn.
  void Update();

 private:
  const TTypeAhead& typed_;
};

}  // namespace lisdor
