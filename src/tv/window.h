#pragma once
// A framed group with a title, a number and a choice of blue, cyan or grey palette; Tab and
// Shift-Tab move the focus between its selectable views.

#include <string>

#include "tv/frame.h"
#include "tv/group.h"

namespace lisdor {

// Window flags.
inline constexpr uint8_t wfMove = 0x01;
inline constexpr uint8_t wfGrow = 0x02;
inline constexpr uint8_t wfClose = 0x04;
inline constexpr uint8_t wfZoom = 0x08;

enum class WindowPalette { kBlue, kCyan, kGrey };

class TWindow : public TGroup {
 public:
  // title is CP850; number 0 means none. The frame is inserted at once.
  TWindow(const TRect& bounds, std::string title, int number);

  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t flag, bool enable) override;
  // Creates the frame; the base makes a TFrame over the whole window.
  virtual TFrame* InitFrame(const TRect& bounds);
  void SetTitle(std::string text);

  std::string title;  // CP850
  int number = 0;
  uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
  WindowPalette palette = WindowPalette::kBlue;
  TFrame* frame = nullptr;
};

}  // namespace lisdor
