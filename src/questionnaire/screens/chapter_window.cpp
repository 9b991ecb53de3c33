#include "questionnaire/screens/chapter_window.h"

#include "questionnaire/case_state.h"
#include "questionnaire/navigation.h"
#include "questionnaire/screens/beep.h"
#include "questionnaire/screens/level_keys.h"
#include "questionnaire/screens/questionnaire_levels.h"
#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {

namespace {

const QuestionPage& PageOf(int page) {
  return TheQuestionnaire().pages[page];
}

}  // namespace

TChapterView::TChapterView(const TRect& bounds, int pageNo, uint16_t context)
    : TPageLinesView(bounds, PageOf(pageNo).firstLine, PageOf(pageNo).lastLine),
      page(pageNo),
      levelContext(context) {}

int TChapterView::HighlightRow() const {
  if (App().HelpCtx() != levelContext) return -1;
  const NavigationState& nav = TheCase().nav;
  const int item = levelContext == hcCaseStep1 ? nav.currentChapter : nav.currentSubChapter;
  if (item < 1 || item > kChapterItems) return -1;
  const ChapterItem& it = TheQuestionnaire().items[item];
  return it.page == page ? it.row - 1 : -1;
}

TChapterWindow::TChapterWindow(int page, uint16_t context)
    : TScreenWindow(TRect(0, 0, 80, 23), TheQuestionnaire().lines[PageOf(page).headerLine].text),
      view(new TChapterView(TRect(1, 1, 78, 22), page, context)),
      levelContext(context) {
  Insert(view);
}

void TChapterWindow::HandleEvent(TEvent& event) {
  // The window acts only while its own level runs; anything else is dropped.
  if (App().HelpCtx() != levelContext) {
    ClearEvent(event);
    return;
  }
  if (event.what == evCommand) {
    const uint16_t command = event.command;
    ClearEvent(event);
    if (levelContext == hcCaseStep1) {
      MainChapterCommand(command);
    } else {
      SubChapterCommand(command);
    }
  } else if (event.what == evKeyDown) {
    HandleLevelKey(*this, event);
  } else {
    ClearEvent(event);
  }
}

void TChapterWindow::MainChapterCommand(uint16_t command) {
  const Questionnaire& q = TheQuestionnaire();
  NavigationState& nav = TheCase().nav;
  const QuestionPage& page = q.pages[view->page];
  switch (command) {
    case cmQuit:
    case cmBegin:
      EndModal(command);
      break;
    case cmCancel:
      nav.currentChapter = 0;
      EndModal(cmCancel);
      break;
    case cmOK:
      if (OpensChapterPage(q, nav.currentChapter)) {
        EndModal(static_cast<uint16_t>(RunSubChapters()));
      } else {
        Beep();  // the chapter leads to no page of sub-chapters
      }
      break;
    case cmLineDown:
      nav.currentChapter =
          static_cast<uint8_t>(NextWrapped(nav.currentChapter, page.firstItem, page.lastItem));
      view->DrawView();
      break;
    case cmLineUp:
      nav.currentChapter =
          static_cast<uint8_t>(PreviousWrapped(nav.currentChapter, page.firstItem, page.lastItem));
      view->DrawView();
      break;
    default:
      break;
  }
}

void TChapterWindow::SubChapterCommand(uint16_t command) {
  const Questionnaire& q = TheQuestionnaire();
  NavigationState& nav = TheCase().nav;
  const QuestionPage& page = q.pages[view->page];
  // Switching to main chapter c opens its first sub-chapter.
  const auto switchTo = [&](int c) {
    if (!OpensChapterPage(q, c)) {
      Beep();
      return;
    }
    nav.pendingChapter = static_cast<uint8_t>(c);
    nav.pendingSubChapter = q.pages[q.items[c].targetPage].firstItem;
    EndModal(cmCancel);
  };
  switch (command) {
    case cmQuit:
    case cmBegin:
      EndModal(command);
      break;
    case cmCancel:
      nav.currentSubChapter = 0;
      EndModal(cmCancel);
      break;
    case cmOK:
      if (OpensSymptomPage(q, nav.currentSubChapter)) {
        EndModal(static_cast<uint16_t>(RunSymptomPage()));
      } else {
        Beep();  // the sub-chapter leads to no symptom page
      }
      break;
    case cmLineDown:
      nav.currentSubChapter =
          static_cast<uint8_t>(NextWrapped(nav.currentSubChapter, page.firstItem, page.lastItem));
      view->DrawView();
      break;
    case cmLineUp:
      nav.currentSubChapter = static_cast<uint8_t>(
          PreviousWrapped(nav.currentSubChapter, page.firstItem, page.lastItem));
      view->DrawView();
      break;
    case cmPageDown:
      switchTo(nav.currentChapter >= 4 ? 1 : nav.currentChapter + 1);
      break;
    case cmPageUp:
      if (nav.currentChapter >= 2) switchTo(nav.currentChapter - 1);
      break;
    default:
      break;
  }
}

}  // namespace lisdor
