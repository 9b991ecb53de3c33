/*
 * Runs the case summary in a loop that lasts until an ending command. RunSummary describes the
 * case into the shared case text and compares it with the remedies only when the description
 * counted something. The help context hcRemedies then doubles as the flag by which HandleEvent
 * knows that there are results to open. Further screens run from inside HandleEvent, and what they
 * return becomes the summary's own result: 0 leaves the summary open, an ending command closes it
 * too.
 */
#include "analysis/screens/summary_screen.h"

#include "analysis/compare_case.h"
#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "analysis/screens/remedies_screen.h"
#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"
#include "questionnaire/screens/review_window.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"

namespace lisdor {

namespace {

int describedCount = 0;

bool EndsScreen(uint16_t command) {
  return command == cmQuit || command == cmCancel || command == cmBegin || command == cmShowSymptom;
}

}  // namespace

int DescribedCount() {
  return describedCount;
}

TSummaryScreen::TSummaryScreen()
    : TScreenWindow(TRect(0, 0, 80, 23), Utf8ToCp850("-=- Résumé du cas -=-")),
      view(new TCaseTextView(TRect(1, 1, 74, 22), 1)) {
  Insert(view);
}

void TSummaryScreen::HandleEvent(TEvent& event) {
  const bool compared = App().HelpCtx() == hcRemedies;
  if (event.what == evCommand) {
    if (EndsScreen(event.command)) {
      EndModal(event.command);
      ClearEvent(event);
      return;
    }
    if (event.command == cmOK && compared) {
      ClearEvent(event);
      EndModal(static_cast<uint16_t>(RunRemedies()));
      return;
    }
    if (event.command == cmReview) {
      // Esc there comes back here; a line chosen there ends the summary on its symptom.
      ClearEvent(event);
      EndModal(static_cast<uint16_t>(RunReview()));
      return;
    }
  } else if (event.what == evKeyDown && compared) {
    // After a comparison every key press that arrives here is used up: '?' opens the remedies, any
    // other key beeps.
    const bool open = event.CharCode() == '?';
    ClearEvent(event);
    if (open) {
      EndModal(static_cast<uint16_t>(RunRemedies()));
    } else {
      ErrorBeep();
    }
    return;
  }
  TScreenWindow::HandleEvent(event);
}

int RunSummary() {
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(hcCaseStep5);
  CaseText& text = TheCaseText();
  describedCount = DescribeCase(TheCase(), TheQuestionnaire(), text);
  auto* screen = new TSummaryScreen();
  App().Desktop()->Insert(screen);
  if (describedCount > 0) {
    App().SetHelpCtx(hcComputing);
    // The screen's Execute has not started yet, so the computing context is presented by hand
    // before the comparison.
    App().Present();
    CompareCase(TheCase().profile, TheRemedyData(), MmhRemedyName, text);
    App().SetHelpCtx(hcRemedies);
    App().Present();
    // The view was inserted before CompareCase received the text, so it is drawn again to show the
    // results.
    screen->DrawView();
  }
  uint16_t command;
  do {
    command = screen->Execute();
  } while (!EndsScreen(command));
  App().SetHelpCtx(saved);
  delete screen;
  return command == cmCancel ? 0 : command;
}

}  // namespace lisdor
