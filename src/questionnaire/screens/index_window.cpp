#include "questionnaire/screens/index_window.h"

#include <string_view>

#include "platform/clock.h"
#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "questionnaire/index_loader.h"
#include "questionnaire/navigation.h"
#include "questionnaire/screens/symptom_window.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "tv/keys.h"

namespace lisdor {

namespace {

// The key word's columns of an index line; the number column follows them.
constexpr size_t kWordColumns = 26;
// The window: 33 columns of rows inside its frame, over every row above the status line.
constexpr int kWindowLeft = 22;
constexpr int kWindowRight = kWindowLeft + 35;

IndexPosition Position() {
  const NavigationState& nav = TheCase().nav;
  return {nav.indexSelected, nav.indexTop};
}

void SetPosition(IndexPosition p) {
  NavigationState& nav = TheCase().nav;
  nav.indexSelected = static_cast<int16_t>(p.selected);
  nav.indexTop = static_cast<int16_t>(p.top);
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

TIndexListView::TIndexListView(const TRect& bounds) : TTextRowsView(bounds) {
  growMode = gfGrowHiY;
}

std::string_view TIndexListView::RowText(int y) const {
  const SymptomIndex& index = TheQuestionnaire().index;
  const int entry = TheCase().nav.indexTop + y;
  if (entry < 1 || entry > index.count) return {};
  const IndexEntry& e = index.entries[entry];
  if (e.text.size() <= kWordColumns) return e.text;
  row_ = e.text.substr(0, kWordColumns) + ' ' + e.text.substr(kWordColumns);
  const Questionnaire& q = TheQuestionnaire();
  if (e.symptomNo >= 1 && e.symptomNo <= q.symptomCount && e.symptomNo <= kMaxSymptoms) {
    // The grade column, blank when unanswered, so that the chosen row's bar has one width.
    const char grade = TheCase().text[e.symptomNo];
    row_.resize(kWordColumns + 6, ' ');
    row_ += grade != '-' ? grade : ' ';
  }
  return row_;
}

int TIndexListView::HighlightRow() const {
  const NavigationState& nav = TheCase().nav;
  const int count = TheQuestionnaire().index.count;
  return nav.indexSelected >= 1 && nav.indexSelected <= count ? nav.indexSelected - nav.indexTop
                                                              : -1;
}

TIndexWindow::TIndexWindow(char letter)
    : TLevelWindow(AboveStatusBounds(kWindowLeft, kWindowRight), Utf8ToCp850("Index alphabétique"),
                   hcCaseStep4),
      list(new TIndexListView(TRect(1, 1, size.x - 1, size.y - 1))),
      typedView(new TTypedLettersView(TRect(2, size.y - 1, size.x - 2, size.y), typeAhead_)) {
  growMode = gfGrowHiY;
  Insert(list);
  Insert(typedView);
  TypeLetter(letter);
}

void TIndexWindow::ChangeBounds(const TRect& bounds) {
  TLevelWindow::ChangeBounds(bounds);
  NavigationState& nav = TheCase().nav;
  const int rows = list->size.y;
  if (nav.indexSelected > nav.indexTop + rows - 1) {
    nav.indexTop = static_cast<int16_t>(nav.indexSelected - (rows - 1));
    list->DrawView();
  }
}

void TIndexWindow::TypeLetter(char letter) {
  typeAhead_.Type(letter, SteadyMilliseconds(), [](std::string_view typed) {
    const auto jump = IndexTypedJump(TheQuestionnaire().index, typed);
    if (jump) SetPosition(*jump);
    return jump.has_value();
  });
  typedView->Update();
  list->DrawView();
}

void TIndexWindow::LevelKey(TEvent& event) {
  const uint8_t ch = event.CharCode();
  const uint16_t key = event.keyCode;
  ClearEvent(event);
  if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
    TypeLetter(static_cast<char>(ch));
  } else if (key == kbBack) {
    typeAhead_.Clear();
    typedView->Update();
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
      SetPosition(IndexLineDown(index, Position(), list->size.y));
      break;
    case cmLineUp:
      SetPosition(IndexLineUp(index, Position()));
      break;
    case cmPageDown:
      SetPosition(IndexPageDown(index, Position(), list->size.y));
      break;
    case cmPageUp:
      SetPosition(IndexPageUp(index, Position(), list->size.y));
      break;
    default:
      return;
  }
  // A move by the list's keys ends the letters typed in a row.
  typeAhead_.Clear();
  typedView->Update();
  list->DrawView();
}

int RunIndex(char letter) {
  const uint16_t savedContext = App().HelpCtx();
  App().SetHelpCtx(hcCaseStep4);
  auto* window = new TIndexWindow(letter);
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
    RedrawShownSymptomPage();
    return cmOK;
  }
  RequestSymptomPage(q, nav, ref.item, choice);
  return cmCancel;
}

}  // namespace lisdor
