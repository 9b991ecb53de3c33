#pragma once
// The frame of a window: double lines while the window is active, single lines otherwise,
// the title centred in the top line with a blank on each side. Its interior is filled with
// blanks in the frame colour.

#include "tv/view.h"

namespace lisdor {

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);
  void Draw() override;
  const TPalette* GetPalette() const override { return &FramePalette(); }
};

}  // namespace lisdor
