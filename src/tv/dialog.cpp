/*
 * Translates Esc into the cmCancel command and Enter into the cmDefault broadcast, which a button
 * may answer with its own command. The window handles each event first.
 */
#include "tv/dialog.h"

#include "tv/commands.h"

namespace lisdor {

TDialog::TDialog(const TRect& bounds, std::string dialogTitle)
    : TWindow(bounds, std::move(dialogTitle), 0) {
  growMode = 0;
  flags = wfMove | wfClose;
  palette = WindowPalette::kGrey;
}

void TDialog::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.what == evKeyDown) {
    if (event.keyCode == kbEsc) {
      PutEvent(TEvent::Command(cmCancel));
      ClearEvent(event);
    } else if (event.keyCode == kbEnter) {
      PutEvent(TEvent::Broadcast(cmDefault));
      ClearEvent(event);
    }
  } else if (event.what == evCommand) {
    switch (event.command) {
      case cmOK:
      case cmCancel:
      case cmYes:
      case cmNo:
        // Outside a modal run the command is left uncleared for other views to handle.
        if (state & sfModal) {
          EndModal(event.command);
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace lisdor
