#include "analysis/screens/remedies_screen.h"

#include "analysis/screens/differential_window.h"
#include "analysis/screens/print_screen.h"
#include "platform/cp850.h"
#include "records/screens/record_calls.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"

namespace lisdor {

// The window covers the whole desktop, so that nothing of the summary below shows beside
// it; its text stands in the columns 7 to 78 of the screen, 72 wide.
TRemediesScreen::TRemediesScreen()
    : TScreenWindow(TRect(0, 0, 80, 23), Utf8ToCp850("-=- Remèdes probables -=-")),
      view(new TCaseTextView(TRect(7, 1, 79, 22), 23)) {
  Insert(view);
}

void TRemediesScreen::HandleEvent(TEvent& event) {
  if (event.what == evCommand) {
    switch (event.command) {
      case cmPrint:
        if (App().HelpCtx() != hcPrintPrompt) break;
        ClearEvent(event);
        PrintCase();
        return;
      case cmDifferential: {
        if (App().HelpCtx() != hcPrintPrompt) break;
        ClearEvent(event);
        // Esc there comes back here; any other ending ends this screen too.
        const int ended = RunDifferential();
        if (ended != 0) EndModal(static_cast<uint16_t>(ended));
        return;
      }
      case cmCancel:
      case cmBegin:
      case cmQuit:
        EndModal(event.command);
        ClearEvent(event);
        return;
      default:
        break;
    }
  }
  TScreenWindow::HandleEvent(event);
}

int RunRemedies() {
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(hcPrintPrompt);
  auto* screen = new TRemediesScreen();
  App().Desktop()->Insert(screen);
  WritePendingRecords();
  uint16_t command;
  do {
    command = screen->Execute();
  } while (command != cmQuit && command != cmCancel && command != cmBegin &&
           command != cmShowSymptom);
  App().SetHelpCtx(saved);
  delete screen;
  return command == cmCancel ? 0 : command;
}

}  // namespace lisdor
