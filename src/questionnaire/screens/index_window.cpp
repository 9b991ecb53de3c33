#include "questionnaire/screens/index_window.h"

#include <string_view>

#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "questionnaire/index_loader.h"
#include "questionnaire/navigation.h"
#include "questionnaire/screens/symptom_window.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {

namespace {

IndexPosition Position() {
  const NavigationState& nav = TheCase().nav;
  return {nav.indexSelected, nav.indexTop};
}

void SetPosition(IndexPosition p) {
  NavigationState& nav = TheCase().nav;
  nav.indexSelected = static_cast<int16_t>(p.selected);
  nav.indexTop = static_cast<int16_t>(p.top);
}

void OpenAtLetter(char letter) {
  const int start = LetterStart(TheQuestionnaire().index, letter);
  SetPosition({start, start});
}

// The symptom of the entry chosen, or 0 when the questionnaire cannot show it.
int ChosenSymptom() {
  const Questionnaire& q = TheQuestionnaire();
  const int selected = TheCase().nav.indexSelected;
  if (selected < 1 || selected > q.index.count) return 0;
  const int symptom = q.index.entries[selected].symptomNo;
  return ReachableSymptom(q, symptom) ? symptom : 0;
}

}  // namespace

std::string_view TIndexListView::RowText(int y) const {
  const SymptomIndex& index = TheQuestionnaire().index;
  const int entry = TheCase().nav.indexTop + y;
  if (entry < 1 || entry > index.count) return {};
  return index.entries[entry].text;
}

int TIndexListView::HighlightRow() const {
  const NavigationState& nav = TheCase().nav;
  const int count = TheQuestionnaire().index.count;
  return nav.indexSelected >= 1 && nav.indexSelected <= count ? nav.indexSelected - nav.indexTop
                                                              : -1;
}

TIndexWindow::TIndexWindow()
    : TLevelWindow(TRect(22, 0, 54, 24), Utf8ToCp850("Index alphabétique"), hcCaseStep4),
      list(new TIndexListView(TRect(1, 1, 31, 24))) {
  Insert(list);
}

void TIndexWindow::LevelKey(TEvent& event) {
  const uint8_t ch = event.CharCode();
  ClearEvent(event);
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
    OpenAtLetter(static_cast<char>(ch));
    list->DrawView();
  } else {
    ErrorBeep();
  }
}

void TIndexWindow::LevelCommand(uint16_t command) {
  const SymptomIndex& index = TheQuestionnaire().index;
  switch (command) {
    case cmOK:
      EndModal(cmOK);
      return;
    case cmLineDown:
      SetPosition(IndexLineDown(index, Position()));
      break;
    case cmLineUp:
      SetPosition(IndexLineUp(index, Position()));
      break;
    case cmPageDown:
      SetPosition(IndexPageDown(index, Position()));
      break;
    case cmPageUp:
      SetPosition(IndexPageUp(index, Position()));
      break;
    default:
      return;
  }
  list->DrawView();
}

int RunIndex(char letter) {
  const uint16_t savedContext = App().HelpCtx();
  App().SetHelpCtx(hcCaseStep4);
  OpenAtLetter(letter);
  auto* window = new TIndexWindow();
  App().Insert(window);  // above the desktop, over the title line

  // Enter on a blank entry, an entry in error or a symptom the questionnaire lacks keeps
  // the index open.
  uint16_t command = 0;
  int choice = 0;
  do {
    command = window->Execute();
    choice = command == cmOK ? ChosenSymptom() : 0;
  } while (command == cmOK && choice == 0);

  const int result = command == cmOK ? ShowSymptom(choice) : command == cmCancel ? 0 : command;
  App().SetHelpCtx(savedContext);
  delete window;
  return result;
}

int ShowSymptom(int choice) {
  const Questionnaire& q = TheQuestionnaire();
  NavigationState& nav = TheCase().nav;
  nav.pendingSymptom = 0;
  if (!ReachableSymptom(q, choice)) return 0;
  const SymptomRef& ref = q.symptoms[choice];
  if (ref.page == nav.currentPage) {
    // On the page shown: the highlight moves there.
    nav.currentSymptom = static_cast<int16_t>(choice);
    RedrawShownAnswerColumn();
    return cmOK;
  }
  RequestSymptomPage(q, nav, ref.item, choice);
  return cmCancel;
}

}  // namespace lisdor
