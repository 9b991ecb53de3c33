#include "questionnaire/screens/symptom_window.h"

#include "questionnaire/case_state.h"
#include "questionnaire/navigation.h"
#include "questionnaire/screens/beep.h"
#include "questionnaire/screens/level_keys.h"
#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {

namespace {

// The symptom window on the screen (one at most: the levels are nested).
TSymptomWindow* shownWindow = nullptr;

const QuestionPage& PageOf(int page) {
  return TheQuestionnaire().pages[page];
}

}  // namespace

TSymptomWindow::TSymptomWindow(int pageNo)
    : TScreenWindow(TRect(0, 1, 80, 23), TheQuestionnaire().lines[PageOf(pageNo).headerLine].text),
      page(pageNo),
      lines(new TSymptomLinesView(TRect(1, 1, 75, 21), PageOf(pageNo).firstLine,
                                  PageOf(pageNo).lastLine)),
      answers(new TAnswerColumn(TRect(74, 1, 75, 21), PageOf(pageNo).firstLine,
                                PageOf(pageNo).lastLine)) {
  Insert(lines);
  Insert(answers);
  shownWindow = this;
}

TSymptomWindow::~TSymptomWindow() {
  if (shownWindow == this) shownWindow = nullptr;
}

void RedrawShownAnswerColumn() {
  if (shownWindow != nullptr) shownWindow->answers->DrawView();
}

void TSymptomWindow::HandleEvent(TEvent& event) {
  // The window acts only while the symptom level runs; anything else is dropped.
  if (App().HelpCtx() != hcCaseStep3) {
    ClearEvent(event);
    return;
  }
  if (event.what == evCommand) {
    const uint16_t command = event.command;
    ClearEvent(event);
    Command(command);
  } else if (event.what == evKeyDown) {
    const uint8_t ch = event.CharCode();
    if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '_') {
      ClearEvent(event);
      NavigationState& nav = TheCase().nav;
      const QuestionPage& p = PageOf(page);
      if (nav.currentSymptom >= 1 && nav.currentSymptom <= kMaxSymptoms) {
        TheCase().text[nav.currentSymptom] = ch == '_' ? '-' : static_cast<char>(ch);
      }
      nav.currentSymptom =
          static_cast<int16_t>(NextWrapped(nav.currentSymptom, p.firstSymptom, p.lastSymptom));
      answers->DrawView();
    } else {
      HandleLevelKey(*this, event);
    }
  } else {
    ClearEvent(event);
  }
}

void TSymptomWindow::Command(uint16_t command) {
  NavigationState& nav = TheCase().nav;
  const QuestionPage& p = PageOf(page);
  switch (command) {
    case cmQuit:
    case cmBegin:
      EndModal(command);
      break;
    case cmCancel:
      nav.currentSymptom = 0;
      EndModal(cmCancel);
      break;
    case cmOK:
    case cmLineDown:
      nav.currentSymptom =
          static_cast<int16_t>(NextWrapped(nav.currentSymptom, p.firstSymptom, p.lastSymptom));
      answers->DrawView();
      break;
    case cmLineUp:
      nav.currentSymptom =
          static_cast<int16_t>(PreviousWrapped(nav.currentSymptom, p.firstSymptom, p.lastSymptom));
      answers->DrawView();
      break;
    case cmPageDown:
      JumpToSubChapter(nav.currentSubChapter >= kChapterItems ? 5 : nav.currentSubChapter + 1);
      break;
    case cmPageUp:
      if (nav.currentSubChapter >= 6) JumpToSubChapter(nav.currentSubChapter - 1);
      break;
    default:
      break;
  }
}

void TSymptomWindow::JumpToSubChapter(int s) {
  const Questionnaire& q = TheQuestionnaire();
  if (!ReachableSubChapter(q, s)) {
    Beep();  // the sub-chapter leads nowhere the levels can go
    return;
  }
  NavigationState& nav = TheCase().nav;
  nav.pendingSubChapter = static_cast<uint8_t>(s);
  if (q.items[s].parent != nav.currentChapter) nav.pendingChapter = q.items[s].parent;
  nav.pendingSymptom = static_cast<int16_t>(q.pages[q.items[s].targetPage].firstSymptom);
  EndModal(cmCancel);
}

}  // namespace lisdor
