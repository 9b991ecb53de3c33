#include "questionnaire/screens/index_window.h"

#include <string_view>

#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "questionnaire/index_loader.h"
#include "questionnaire/navigation.h"
#include "questionnaire/screens/beep.h"
#include "questionnaire/screens/symptom_window.h"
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

TIndexListView::TIndexListView(const TRect& bounds) : TView(bounds) {}

void TIndexListView::Draw() {
  const SymptomIndex& index = TheQuestionnaire().index;
  const IndexPosition p = Position();
  TDrawBuffer b(size.x);
  for (int y = 0; y < size.y; ++y) {
    const int entry = p.top + y;
    const uint8_t colour = GetColor(entry == p.selected ? 4 : 1);
    b.MoveChar(0, ' ', colour, size.x);
    if (entry >= 1 && entry <= index.count) {
      const std::string_view text = index.entries[entry].text;
      b.MoveStr(0, text.substr(0, static_cast<size_t>(size.x)), colour);
    } else {
      b.MoveChar(0, ' ', GetColor(1), size.x);
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

TIndexWindow::TIndexWindow()
    : TScreenWindow(TRect(22, 0, 54, 24), Utf8ToCp850("Index alphabétique")),
      list(new TIndexListView(TRect(1, 1, 31, 24))) {
  Insert(list);
}

void TIndexWindow::HandleEvent(TEvent& event) {
  // The window acts only while the index runs; anything else is dropped.
  if (App().HelpCtx() != hcCaseStep4) {
    ClearEvent(event);
    return;
  }
  if (event.what == evCommand) {
    const uint16_t command = event.command;
    ClearEvent(event);
    Command(command);
  } else if (event.what == evKeyDown) {
    const uint8_t ch = event.CharCode();
    ClearEvent(event);
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
      OpenAtLetter(static_cast<char>(ch));
      list->DrawView();
    } else {
      Beep();
    }
  } else {
    ClearEvent(event);
  }
}

void TIndexWindow::Command(uint16_t command) {
  const SymptomIndex& index = TheQuestionnaire().index;
  switch (command) {
    case cmQuit:
    case cmOK:
    case cmCancel:
    case cmBegin:
      EndModal(command);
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
  const Questionnaire& q = TheQuestionnaire();
  NavigationState& nav = TheCase().nav;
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

  int result = command == cmCancel ? 0 : command;
  if (command == cmOK) {
    const SymptomRef& ref = q.symptoms[choice];
    nav.pendingSymptom = static_cast<int16_t>(choice);
    if (ref.page == nav.currentPage) {
      // On the page shown: the highlight moves there.
      nav.currentSymptom = static_cast<int16_t>(choice);
      nav.pendingSymptom = 0;
      RedrawShownAnswerColumn();
      result = cmOK;
    } else {
      nav.pendingSubChapter = ref.item;
      const uint8_t parent = q.items[ref.item].parent;
      if (parent != nav.currentChapter) nav.pendingChapter = parent;
      result = cmCancel;
    }
  }
  App().SetHelpCtx(savedContext);
  delete window;
  return result;
}

}  // namespace lisdor
