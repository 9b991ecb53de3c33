/*
 * Adds a frame, a number and Tab movement to a group. The group handles an event first, so Tab
 * moves the focus only if the event is still a key press afterwards.
 */
#include "tv/window.h"

#include "tv/commands.h"

namespace lisdor {

TWindow::TWindow(const TRect& bounds, std::string windowTitle, int windowNumber)
    : TGroup(bounds), title(std::move(windowTitle)), number(windowNumber) {
  options |= ofSelectable | ofTopSelect;
  state |= sfShadow;
  // Called from the constructor, this runs TWindow's own InitFrame even when a derived class
  // overrides it.
  frame = InitFrame(GetExtent());
  if (frame) Insert(frame);
}

TFrame* TWindow::InitFrame(const TRect& bounds) {
  return new TFrame(bounds);
}

const TPalette* TWindow::GetPalette() const {
  switch (palette) {
    case WindowPalette::kCyan:
      return &CyanWindowPalette();
    case WindowPalette::kGrey:
      return &GreyWindowPalette();
    case WindowPalette::kBlue:
      break;
  }
  return &BlueWindowPalette();
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.what == evKeyDown) {
    if (event.keyCode == kbTab) {
      SelectNext(false);
      ClearEvent(event);
    } else if (event.keyCode == kbShiftTab) {
      SelectNext(true);
      ClearEvent(event);
    }
  } else if (event.what == evBroadcast && event.command == cmSelectWindowNum) {
    // Number 0 marks a window without a number, so it must not answer the broadcast.
    if (number != 0 && event.info == number && (options & ofSelectable)) {
      Select();
      ClearEvent(event);
    }
  }
}

void TWindow::SetState(uint16_t flag, bool enable) {
  TGroup::SetState(flag, enable);
  if (flag & sfSelected) {
    // sfActive follows sfSelected, and is set before the frame is drawn again.
    TGroup::SetState(sfActive, enable);
    if (frame) frame->DrawView();
  }
}

void TWindow::SetTitle(std::string text) {
  title = std::move(text);
  if (frame) frame->DrawView();
}

}  // namespace lisdor
