/*
 * Answers and moves through the symptoms of one page. LevelKey writes a grade into the case's text
 * and LevelCommand changes nav.currentSymptom; DrawCurrent then redraws, and compares that number
 * with the page's last symptom to choose between the two notes on the frame. Another page is not
 * loaded into the same window: a jump leaves a request in the navigation and ends it. shownWindow
 * lets RedrawShownSymptomPage reach the open window.
 */
#include "questionnaire/screens/symptom_window.h"

#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "questionnaire/navigation.h"
#include "shell/beep.h"
#include "shell/commands.h"

namespace lisdor {

namespace {

// The symptom window on the screen (one at most: the levels are nested).
TSymptomWindow* shownWindow = nullptr;

const QuestionPage& PageOf(int page) {
  return TheQuestionnaire().pages[page];
}

}  // namespace

std::string PageEndNoteText() {
  return Utf8ToCp850(" Dernière ligne de la page : PgDn pour la suivante ");
}

TPageEndNote::TPageEndNote(const TRect& bounds) : TView(bounds) {}

void TPageEndNote::Draw() {
  TDrawBuffer b(size.x);
  b.MoveStr(0, PageEndNoteText(), GetColor(4));
  WriteLine(0, 0, size.x, 1, b);
}

TSymptomWindow::TSymptomWindow(int pageNo)
    : TLevelWindow(TRect(0, 1, 80, 23), TheQuestionnaire().lines[PageOf(pageNo).headerLine].text,
                   hcCaseStep3),
      page(pageNo),
      lines(new TSymptomLinesView(TRect(1, 1, 75, 21), PageOf(pageNo).firstLine,
                                  PageOf(pageNo).lastLine)),
      answers(new TAnswerColumn(TRect(74, 1, 75, 21), PageOf(pageNo).firstLine,
                                PageOf(pageNo).lastLine)) {
  // The text is CP850, a byte to a column: 51 bytes in 80 columns leave 29, so the note starts at
  // column 14.
  const int noteWidth = static_cast<int>(PageEndNoteText().size());
  const int noteLeft = (size.x - noteWidth) / 2;
  note = new TPageEndNote(TRect(noteLeft, size.y - 1, noteLeft + noteWidth, size.y));
  note->state = static_cast<uint16_t>(note->state & ~sfVisible);
  Insert(lines);
  Insert(answers);
  Insert(note);
  shownWindow = this;
}

void TSymptomWindow::DrawCurrent() {
  lines->DrawView();
  answers->DrawView();
  // Hidden, the note lets the frame's own line show through.
  const int last = PageOf(page).lastSymptom;
  // Without the test for 0, a page whose lastSymptom is 0 would match a cleared currentSymptom and
  // bring up the note.
  const bool atEnd = last != 0 && TheCase().nav.currentSymptom == last;
  if (atEnd != note->GetState(sfVisible)) note->SetState(sfVisible, atEnd);
  // The keys' note gives the frame to the page's end note while that one shows.
  if (keysNote != nullptr) keysNote->Show(!atEnd);
}

TSymptomWindow::~TSymptomWindow() {
  // If a newer window has already taken the pointer over, it must keep it.
  if (shownWindow == this) shownWindow = nullptr;
}

void RedrawShownSymptomPage() {
  if (shownWindow != nullptr) shownWindow->DrawCurrent();
}

void TSymptomWindow::LevelKey(TEvent& event) {
  const uint8_t ch = event.CharCode();
  if ((ch < '0' || ch > '9') && ch != '-' && ch != '_') {
    TLevelWindow::LevelKey(event);
    return;
  }
  ClearEvent(event);
  const int current = TheCase().nav.currentSymptom;
  // ClearCurrent leaves 0 for no symptom; the test keeps the write within answers 1 to
  // kMaxSymptoms.
  if (current >= 1 && current <= kMaxSymptoms) {
    TheCase().text[current] = ch == '_' ? '-' : static_cast<char>(ch);
  }
  // The answer moves on to the next symptom; on the last one it stays there, and the note
  // says that PgDn goes on.
  if (current == PageOf(page).lastSymptom) {
    // The answer has changed without a move, so the redraw is asked for here; cmLineDown does its
    // own.
    DrawCurrent();
  } else {
    LevelCommand(cmLineDown);
  }
}

void TSymptomWindow::LevelCommand(uint16_t command) {
  NavigationState& nav = TheCase().nav;
  const QuestionPage& p = PageOf(page);
  switch (command) {
    case cmOK:
    case cmLineDown:
      nav.currentSymptom =
          static_cast<int16_t>(NextWrapped(nav.currentSymptom, p.firstSymptom, p.lastSymptom));
      DrawCurrent();
      break;
    case cmLineUp:
      nav.currentSymptom =
          static_cast<int16_t>(PreviousWrapped(nav.currentSymptom, p.firstSymptom, p.lastSymptom));
      DrawCurrent();
      break;
    case cmPageDown:
      // PgDn wraps from the last item to 5, while PgUp does not wrap: from 6 it goes to 5, from 5
      // nowhere.
      JumpToSubChapter(nav.currentSubChapter >= kChapterItems ? 5 : nav.currentSubChapter + 1);
      break;
    case cmPageUp:
      if (nav.currentSubChapter >= 6) JumpToSubChapter(nav.currentSubChapter - 1);
      break;
    default:
      break;
  }
}

void TSymptomWindow::ClearCurrent() {
  TheCase().nav.currentSymptom = 0;
}

void TSymptomWindow::JumpToSubChapter(int s) {
  const Questionnaire& q = TheQuestionnaire();
  if (!ReachableSubChapter(q, s)) {
    ErrorBeep();  // the sub-chapter leads nowhere the levels can go
    return;
  }
  // The request must be in the navigation before the window ends, since cmCancel itself says
  // nothing of where to go.
  RequestSymptomPage(q, TheCase().nav, s, q.pages[q.items[s].targetPage].firstSymptom);
  EndModal(cmCancel);
}

}  // namespace lisdor
