/*
 * Provides the two full-width windows of the follow-up, a list and a page, and runs them modally.
 * The list keeps only closing and moving for itself and hands other keys and commands to its act
 * function, whose non-zero answer ends it. The page scrolls, and prints if it was given a function
 * for that. RunFollowUpWindow takes ownership of the window it runs.
 */
#include "followup/screens/follow_up_windows.h"

#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {

namespace {

constexpr int kLeft = 0;
constexpr int kRight = 80;

bool Ends(uint16_t command) {
  return command == cmCancel || command == cmBegin || command == cmQuit;
}

TRect Inside(const TView& window) {
  return TRect(1, 1, window.size.x - 1, window.size.y - 1);
}

}  // namespace

// The frame takes one column on each side: 80 - 0 - 2 = 78.
int FollowUpRowWidth() {
  return kRight - kLeft - 2;
}

TFollowUpListWindow::TFollowUpListWindow(std::string windowTitle, Act act)
    : TScreenWindow(AboveStatusBounds(kLeft, kRight), std::move(windowTitle)),
      act_(std::move(act)) {
  growMode = gfGrowHiY;
  list = new TChoiceRowsView(Inside(*this));
  Insert(list);
}

void TFollowUpListWindow::SetRows(std::vector<std::string> rows, std::vector<int16_t> ids) {
  list->SetRows(std::move(rows), std::move(ids));
}

void TFollowUpListWindow::HandleEvent(TEvent& event) {
  if (event.what == evCommand && Ends(event.command)) {
    EndModal(event.command);
    ClearEvent(event);
    return;
  }
  if (event.what == evCommand && list->Move(event.command)) {
    ClearEvent(event);
    return;
  }
  if (event.what == evCommand || event.what == evKeyDown) {
    // The event is copied and cleared first, since act may run other windows before it returns.
    const TEvent seen = event;
    ClearEvent(event);
    if (const uint16_t ending = act_(seen, list->Chosen())) EndModal(ending);
    return;
  }
  TScreenWindow::HandleEvent(event);
}

TFollowUpPageWindow::TFollowUpPageWindow(std::string windowTitle, std::vector<std::string> lines,
                                         std::function<void()> print)
    : TScreenWindow(AboveStatusBounds(kLeft, kRight), std::move(windowTitle)),
      print_(std::move(print)) {
  growMode = gfGrowHiY;
  page = new TPageRowsView(Inside(*this), std::move(lines));
  Insert(page);
}

void TFollowUpPageWindow::HandleEvent(TEvent& event) {
  if (event.what == evCommand) {
    if (Ends(event.command)) {
      EndModal(event.command);
    } else if (event.command == cmPrint && print_) {
      print_();
    } else if (!page->Scroll(event.command)) {
      TScreenWindow::HandleEvent(event);
      return;
    }
    ClearEvent(event);
    return;
  }
  TScreenWindow::HandleEvent(event);
}

uint16_t RunFollowUpWindow(TScreenWindow* window, uint16_t context) {
  // Saved because these windows nest: the one underneath gets its own help context back.
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(context);
  App().Insert(window);
  uint16_t command;
  // An Execute that returns 0 is run again, so 0 is free to mean "left by Esc" in the result
  // below.
  do command = window->Execute();
  while (command == 0);
  App().SetHelpCtx(saved);
  delete window;
  return command == cmCancel ? 0 : command;
}

}  // namespace lisdor
