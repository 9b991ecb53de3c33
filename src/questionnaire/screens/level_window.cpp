#include "questionnaire/screens/level_window.h"

#include "questionnaire/case_state.h"
#include "questionnaire/screens/index_window.h"
#include "questionnaire/screens/questionnaire_hooks.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {

TLevelWindow::TLevelWindow(const TRect& bounds, std::string windowTitle, uint16_t context)
    : TScreenWindow(bounds, std::move(windowTitle)), levelContext(context) {}

void TLevelWindow::HandleEvent(TEvent& event) {
  if (App().HelpCtx() != levelContext || (event.what != evCommand && event.what != evKeyDown)) {
    ClearEvent(event);
    return;
  }
  if (event.what == evCommand) {
    const uint16_t command = event.command;
    ClearEvent(event);
    if (command == cmQuit || command == cmBegin) {
      EndModal(command);
    } else if (command == cmCancel) {
      ClearCurrent();
      EndModal(cmCancel);
    } else {
      LevelCommand(command);
    }
  } else {
    LevelKey(event);
  }
}

void TLevelWindow::LevelKey(TEvent& event) {
  const uint8_t ch = event.CharCode();
  ClearEvent(event);
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
    EndModal(static_cast<uint16_t>(RunIndex(static_cast<char>(ch))));
  } else if (ch == '?' && TheQuestionnaireHooks().openSummary) {
    const int summary = TheQuestionnaireHooks().openSummary();
    // A symptom chosen in the results is shown as one chosen in the index.
    EndModal(static_cast<uint16_t>(
        summary == cmShowSymptom ? ShowSymptom(TheCase().nav.pendingSymptom) : summary));
  } else {
    ErrorBeep();
  }
}

}  // namespace lisdor
