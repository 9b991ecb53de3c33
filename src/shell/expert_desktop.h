#pragma once
// The desktop between the title line and the status line, with its blank background;
// cmNext selects the next window, cmPrev puts the current one just in front of the
// background.

#include "tv/group.h"

namespace lisdor {

class TExpertBackground : public TView {
 public:
  explicit TExpertBackground(const TRect& bounds);
  void Draw() override;
  const TPalette* GetPalette() const override { return &BackgroundPalette(); }
};

class TExpertDesktop : public TGroup {
 public:
  explicit TExpertDesktop(const TRect& bounds);
  void HandleEvent(TEvent& event) override;

  TExpertBackground* background = nullptr;
};

}  // namespace lisdor
