#include "shell/screen_window.h"

#include "shell/expert_app.h"
#include "tv/commands.h"

namespace lisdor {

TScreenWindow::TScreenWindow(const TRect& bounds, std::string windowTitle)
    : TWindow(bounds, windowTitle.size() > 80 ? windowTitle.substr(0, 80) : windowTitle, 0) {
  state = static_cast<uint16_t>(state & ~sfShadow);
  flags = 0;
  growMode = 0;
}

TRect AboveStatusBounds(int left, int right) {
  return TRect(left, 0, right, App().size.y - 1);
}

void TScreenWindow::EndModal(uint16_t command) {
  result = command;
}

uint16_t TScreenWindow::Execute() {
  // Modal while it runs, so that its views' EndModal reaches this window.
  const bool wasModal = (state & sfModal) != 0;
  state |= sfModal;
  result = 0;
  do {
    TEvent event;
    // A window not inserted anywhere still reads the application's events.
    if (owner)
      GetEvent(event);
    else
      App().GetEvent(event);
    HandleEvent(event);
    if (result == 0 && ShutdownRequested()) result = cmQuit;
  } while (result == 0);
  if (!wasModal) state = static_cast<uint16_t>(state & ~sfModal);
  return result;
}

}  // namespace lisdor
