#pragma once
// A grey window for dialogs: Esc gives cmCancel, and the commands cmOK, cmCancel, cmYes and
// cmNo end its modal run with that command.

#include "tv/window.h"

namespace lisdor {

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string title);
  const TPalette* GetPalette() const override { return &DialogPalette(); }
  void HandleEvent(TEvent& event) override;
};

}  // namespace lisdor
