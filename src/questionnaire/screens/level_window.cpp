#include "questionnaire/screens/level_window.h"

#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "questionnaire/screens/index_window.h"
#include "questionnaire/screens/questionnaire_hooks.h"
#include "questionnaire/screens/review_window.h"
#include "questionnaire/screens/search_window.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {

namespace {

// The symptom chosen in a window opened from a level, held in the pending symptom.
int ShowChosenSymptom() {
  return ShowSymptom(TheCase().nav.pendingSymptom);
}

}  // namespace

TLevelWindow::TLevelWindow(const TRect& bounds, std::string windowTitle, uint16_t context)
    : TScreenWindow(bounds, std::move(windowTitle)), levelContext(context) {
  if (context >= hcCaseStep1 && context <= hcCaseStep3) {
    std::string keys = Utf8ToCp850(" F4 Chercher │ F5 Relecture ");
    const int width = static_cast<int>(keys.size());
    keysNote = new TFrameNoteView(TRect(2, size.y - 1, 2 + width, size.y), std::move(keys));
    Insert(keysNote);
  }
}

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
    } else if (command == cmSearch || command == cmReview) {
      // Only the three levels' status line sends them; a symptom chosen there is shown as
      // one chosen in the index.
      const int ended = command == cmSearch ? RunSearch() : RunReview();
      EndModal(static_cast<uint16_t>(ended == cmShowSymptom ? ShowChosenSymptom() : ended));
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
    EndModal(static_cast<uint16_t>(summary == cmShowSymptom ? ShowChosenSymptom() : summary));
  } else {
    ErrorBeep();
  }
}

}  // namespace lisdor
