#pragma once
// A short text on the bottom frame of a window (" F4 Chercher "), in the frame's title
// colour, the rest of its row drawn as the frame's line; hidden, it lets the frame show.

#include <string>

#include "tv/view.h"

namespace lisdor {

class TFrameNoteView : public TView {
 public:
  // bounds: one row of the owner's bottom frame. text: CP850.
  TFrameNoteView(const TRect& bounds, std::string text);
  void Draw() override;
  const TPalette* GetPalette() const override { return &FramePalette(); }
  // Shows the note, or hides it.
  void Show(bool shown);

  std::string text;
};

}  // namespace lisdor
