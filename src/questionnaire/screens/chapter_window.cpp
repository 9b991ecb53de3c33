/*
 * Shows one page of chapter items and handles its commands, for both the main chapters and the
 * sub-chapters. The level context decides which navigation field is the current item, and
 * CurrentItem returns it by reference, so the window's moves and the view's highlight share one
 * number. OK runs the level below from inside this window. A change of chapter instead leaves a
 * pending request in the navigation state and closes the window.
 */
#include "questionnaire/screens/chapter_window.h"

#include "questionnaire/case_review.h"
#include "questionnaire/case_state.h"
#include "questionnaire/navigation.h"
#include "questionnaire/screens/questionnaire_levels.h"
#include "questionnaire/symptom_text.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {

namespace {

const QuestionPage& PageOf(int page) {
  return TheQuestionnaire().pages[page];
}

// The item a chapter level moves: the main chapter on page 2, else the sub-chapter.
uint8_t& CurrentItem(uint16_t levelContext) {
  NavigationState& nav = TheCase().nav;
  // The caller gets the field itself, so assigning to the result changes the selection stored in
  // the case.
  return levelContext == hcCaseStep1 ? nav.currentChapter : nav.currentSubChapter;
}

}  // namespace

TChapterView::TChapterView(const TRect& bounds, int pageNo, uint16_t context)
    : TPageLinesView(bounds, PageOf(pageNo).firstLine, PageOf(pageNo).lastLine),
      page(pageNo),
      levelContext(context) {}

int TChapterView::HighlightRow() const {
  // While another level's context is active, this view highlights nothing.
  if (App().HelpCtx() != levelContext) return -1;
  const int item = CurrentItem(levelContext);
  if (item < 1 || item > kChapterItems) return -1;
  const ChapterItem& it = TheQuestionnaire().items[item];
  // Item rows count from 1 at the page's first text line and view rows from 0, so an item on row 3
  // is highlighted at y 2.
  return it.page == page ? it.row - 1 : -1;
}

std::string_view TChapterView::RowText(int y) const {
  const std::string_view line = TPageLinesView::RowText(y);
  const Questionnaire& q = TheQuestionnaire();
  for (int item = 1; item <= kChapterItems; ++item) {
    const ChapterItem& it = q.items[item];
    if (it.page != page || it.row - 1 != y) continue;
    const int answered = AnsweredInItem(q, TheCase().text, item);
    if (answered == 0) return line;
    // The count goes over the dot leaders after the title, or at the end of a line without.
    const std::string count = " (" + std::to_string(answered) + ") ";
    // The result is a view of row_, so the text has to be composed in a member that outlives this
    // call.
    row_ = line;
    const std::string title = ItemTitle(q, item);
    size_t at = row_.find(title);
    // A title of 14 bytes found at offset 6 puts the count at offset 20; without a match it goes
    // at the end of the line.
    at = at == std::string::npos ? row_.size() : at + title.size();
    if (row_.size() < at + count.size()) row_.resize(at + count.size(), ' ');
    // Overwrites as many bytes as the count has, so text further right keeps its column.
    row_.replace(at, count.size(), count);
    return row_;
  }
  return line;
}

TChapterWindow::TChapterWindow(int page, uint16_t context)
    : TLevelWindow(TRect(0, 0, 80, 23), TheQuestionnaire().lines[PageOf(page).headerLine].text,
                   context),
      view(new TChapterView(TRect(1, 1, 78, 22), page, context)) {
  Insert(view);
}

void TChapterWindow::LevelCommand(uint16_t command) {
  const Questionnaire& q = TheQuestionnaire();
  const NavigationState& nav = TheCase().nav;
  const QuestionPage& page = q.pages[view->page];
  const bool mainChapters = levelContext == hcCaseStep1;
  uint8_t& current = CurrentItem(levelContext);
  switch (command) {
    case cmOK:
      // The item must lead to a page of the level below.
      if (mainChapters ? OpensChapterPage(q, current) : OpensSymptomPage(q, current)) {
        // The lower level runs to its end inside this call, and its result then becomes the one
        // that closes this window.
        EndModal(static_cast<uint16_t>(mainChapters ? RunSubChapters() : RunSymptomPage()));
      } else {
        ErrorBeep();
      }
      break;
    case cmLineDown:
      // After ClearCurrent the item is 0, so line down picks the page's first item and line up its
      // last.
      current = static_cast<uint8_t>(NextWrapped(current, page.firstItem, page.lastItem));
      view->DrawView();
      break;
    case cmLineUp:
      current = static_cast<uint8_t>(PreviousWrapped(current, page.firstItem, page.lastItem));
      view->DrawView();
      break;
    case cmPageDown:
      // Page down wraps from chapter 4 to 1, while page up stops at chapter 1.
      if (!mainChapters) SwitchToChapter(nav.currentChapter >= 4 ? 1 : nav.currentChapter + 1);
      break;
    case cmPageUp:
      if (!mainChapters && nav.currentChapter >= 2) SwitchToChapter(nav.currentChapter - 1);
      break;
    default:
      break;
  }
}

void TChapterWindow::ClearCurrent() {
  // No item has number 0, so the highlight disappears until the next move.
  CurrentItem(levelContext) = 0;
}

void TChapterWindow::SwitchToChapter(int c) {
  const Questionnaire& q = TheQuestionnaire();
  // This check also bounds c and its target page, which are used as table indexes below. A refusal
  // leaves the pending request untouched.
  if (!OpensChapterPage(q, c)) {
    ErrorBeep();
    return;
  }
  NavigationState& nav = TheCase().nav;
  nav.pendingChapter = static_cast<uint8_t>(c);
  // The new chapter is to open on the first item of its page.
  nav.pendingSubChapter = q.pages[q.items[c].targetPage].firstItem;
  EndModal(cmCancel);
}

}  // namespace lisdor
