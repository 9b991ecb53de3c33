#pragma once
// A label for another view: its text (with a ~shortcut~) drawn highlighted when the linked
// view has the focus or when light is set (with a marker on monochrome set-ups); its shortcut
// letter focuses the linked view.

#include <string>

#include "tv/view.h"

namespace lisdor {

class TLabel : public TView {
 public:
  TLabel(const TRect& bounds, std::string text, TView* link);  // CP850 with ~ marks
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override { return &LabelPalette(); }

  std::string text;
  TView* link;
  bool light = false;
};

}  // namespace lisdor
