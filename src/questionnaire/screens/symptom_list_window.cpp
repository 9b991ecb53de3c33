/*
 * Lets the user pick a symptom from a list and passes the choice on through the navigation.
 * LevelCommand ends the window with cmOK on a symptom that can be shown; RunSymptomList turns that
 * into pendingSymptom and cmShowSymptom, and a cancel into 0.
 */
#include "questionnaire/screens/symptom_list_window.h"

#include "questionnaire/case_state.h"
#include "questionnaire/navigation.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"

namespace lisdor {

namespace {

// The windows cover the desktop.
const TRect kWindowBounds(0, 0, 80, 23);

}  // namespace

// With listTop 3 the list takes rows 3 to 21 of the 23, above the bottom frame; rows 1 and 2 stay
// free for a derived window.
TSymptomListWindow::TSymptomListWindow(std::string windowTitle, uint16_t context, int listTop)
    : TLevelWindow(kWindowBounds, std::move(windowTitle), context),
      list(new TChoiceRowsView(TRect(1, listTop, size.x - 1, size.y - 1))) {
  Insert(list);
}

void TSymptomListWindow::LevelCommand(uint16_t command) {
  if (command != cmOK) {
    list->Move(command);
    return;
  }
  // A symptom the questionnaire cannot show is refused, as in the index.
  if (list->Chosen() > 0 && ReachableSymptom(TheQuestionnaire(), list->Chosen())) {
    EndModal(cmOK);
  } else {
    ErrorBeep();
  }
}

void TSymptomListWindow::LevelKey(TEvent& event) {
  ClearEvent(event);
  ErrorBeep();
}

int RunSymptomList(TSymptomListWindow* window) {
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(window->levelContext);
  App().Desktop()->Insert(window);
  const uint16_t command = window->Execute();
  // Read while the window still exists: it is deleted before the command is looked at.
  const int chosen = window->list->Chosen();
  App().SetHelpCtx(saved);
  delete window;
  if (command == cmOK) {
    TheCase().nav.pendingSymptom = static_cast<int16_t>(chosen);
    return cmShowSymptom;
  }
  return command == cmCancel ? 0 : command;
}

}  // namespace lisdor
