#pragma once
// A push button: its title with the ~shortcut~ letter highlighted and a shadow below and to
// the right. Pressed by its shortcut letter (with or without Alt) or, when focused, by the
// space bar or Enter; pressing puts its command as an event.

#include <string>

#include "tv/view.h"

namespace lisdor {

inline constexpr uint8_t bfNormal = 0x00;
inline constexpr uint8_t bfDefault = 0x01;
inline constexpr uint8_t bfLeftJust = 0x02;

class TButton : public TView {
 public:
  // title is CP850 with ~ marks.
  TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override { return &ButtonPalette(); }
  void SetState(uint16_t flag, bool enable) override;
  // Puts the button's command into the event queue.
  virtual void Press();
  // Enter (cmDefault) presses the focused button, else the default one.
  bool ActsAsDefault() const;

  std::string title;
  uint16_t command;
  uint8_t flags;
};

}  // namespace lisdor
