/*
 * Shows the results page of the case text with a pointer and marks beside the listed remedies, and
 * starts what can be done with them: printing, prescribing, the picture of one remedy or the
 * differential of the marked ones. HandleEvent changes the choice and ShowChoice redraws both
 * views from it. Windows opened from here return 0 to come back, while another ending closes this
 * screen with the same command. RunRemedies passes that command on to its caller.
 */
#include "analysis/screens/remedies_screen.h"

#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "analysis/screens/differential_window.h"
#include "analysis/screens/print_screen.h"
#include "analysis/screens/remedy_picture_window.h"
#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "records/screens/record_calls.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"
#include "tv/draw_buffer.h"

namespace lisdor {

namespace {

// The first line of the case text's results page, on the view's first row.
constexpr int kResultsPage = 23;

}  // namespace

// ShowChoice redraws this view without handing it the choice again, so choice_ must follow the
// screen's own choice.
TRemedyMarksView::TRemedyMarksView(const TRect& bounds, const RemedyMatches& matches,
                                   const RemedyChoice& choice)
    : TView(bounds), matches_(matches), choice_(choice) {}

void TRemedyMarksView::Draw() {
  const uint8_t normal = GetColor(1);
  TDrawBuffer b(size.x);
  for (int y = 0; y < size.y; ++y) {
    b.MoveChar(0, ' ', normal, size.x);
    for (int i = 0; i < kMatchCount; ++i) {
      if (ResultLine(matches_, i) != kResultsPage + y) continue;
      // CP850 0x10 shows as the pointer to the right.
      if (i == choice_.highlighted) b.PutChar(1, 0x10);
      // A mark is drawn as its digit, 2 as '2'; 0 means unmarked and leaves the cell blank.
      if (const int mark = choice_.MarkOf(i)) b.PutChar(3, static_cast<uint8_t>('0' + mark));
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

// The window covers the whole desktop, so that nothing of the summary below shows beside
// it; its text stands in the columns 7 to 78 of the screen, 72 wide, the marks left of it.
TRemediesScreen::TRemediesScreen(const RemedyMatches& matches)
    : TScreenWindow(TRect(0, 0, 80, 23), Utf8ToCp850("-=- Remèdes probables -=-")),
      view(new TCaseTextView(TRect(7, 1, 79, 22), kResultsPage)),
      marks(new TRemedyMarksView(TRect(1, 1, 7, 22), matches_, choice)),
      keysNote(nullptr),
      matches_(matches) {
  Insert(view);
  Insert(marks);
  if (Listed()) {
    std::string keys =
        Utf8ToCp850(" ↑↓ Choisir │ Espace Marquer (3 au plus) │ M Matière médicale ");
    // CP850 has one byte per character, so the size is also the width in cells; the UTF-8 text
    // with its arrows would count too many.
    const int width = static_cast<int>(keys.size());
    keysNote = new TFrameNoteView(TRect(2, size.y - 1, 2 + width, size.y), std::move(keys));
    Insert(keysNote);
  }
  ShowChoice();
}

// Without a line for the first match there is nothing to choose: the keys note is left out and the
// choice commands beep.
bool TRemediesScreen::Listed() const {
  return ResultLine(matches_, 0) != 0;
}

// The marks hold places in the comparison, turned here into remedy numbers in the order of
// choice.marked, which becomes the column order. With no marks the list is empty, and the
// differential picks its own columns.
std::vector<int> TRemediesScreen::MarkedRemedies() const {
  std::vector<int> remedies;
  for (int i : choice.marked) remedies.push_back(matches_[static_cast<size_t>(i)].remedy);
  return remedies;
}

void TRemediesScreen::ShowChoice() {
  view->highlightLine = ResultLine(matches_, choice.highlighted);
  view->DrawView();
  marks->DrawView();
}

void TRemediesScreen::HandleEvent(TEvent& event) {
  if (event.what == evCommand) {
    // Under another help context these commands are not taken but go on, uncleared, to the base
    // class.
    const bool here = App().HelpCtx() == hcPrintPrompt;
    switch (event.command) {
      case cmPrint:
        if (!here) break;
        ClearEvent(event);
        PrintCase();
        return;
      case cmPrescribe:
        if (App().HelpCtx() != hcPrintPrompt) break;
        ClearEvent(event);
        // The hook may be unset, and then the command does nothing. It receives the place in the
        // comparison, not the remedy number.
        if (PrescribeHook()) PrescribeHook()(choice.highlighted);
        return;
      case cmDifferential: {
        if (!here) break;
        ClearEvent(event);
        // Esc there comes back here; any other ending ends this screen too.
        const int ended = RunDifferential(MarkedRemedies());
        if (ended != 0) EndModal(static_cast<uint16_t>(ended));
        return;
      }
      case cmLineDown:
      case cmLineUp:
      case cmMarkRemedy:
      case cmRemedyPicture: {
        if (!here) break;
        // Kept aside because the event is cleared before the command is examined again.
        const uint16_t command = event.command;
        ClearEvent(event);
        if (!Listed()) {
          ErrorBeep();
          return;
        }
        if (command == cmRemedyPicture) {
          const int ended =
              ShowRemedyPicture(matches_[static_cast<size_t>(choice.highlighted)].remedy);
          if (ended != 0) EndModal(static_cast<uint16_t>(ended));
          return;
        }
        if (command == cmMarkRemedy && !choice.ToggleMark()) ErrorBeep();
        // The choice stops at both ends instead of wrapping: Down on the last place leaves it
        // there.
        if (command == cmLineDown)
          choice.highlighted = std::min(choice.highlighted + 1, kMatchCount - 1);
        if (command == cmLineUp) choice.highlighted = std::max(choice.highlighted - 1, 0);
        ShowChoice();
        return;
      }
      case cmCancel:
      case cmBegin:
      case cmQuit:
        // Leaving works under every help context, unlike the commands above.
        EndModal(event.command);
        ClearEvent(event);
        return;
      default:
        break;
    }
  }
  TScreenWindow::HandleEvent(event);
}

// Returned by reference, so that one assignment sets the hook for the whole program; the local
// static exists from the first call on, whatever the start-up order.
std::function<void(int)>& PrescribeHook() {
  static std::function<void(int)> hook;
  return hook;
}

int RunRemedies() {
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(hcPrintPrompt);
  // The comparison made again on the unchanged profile: the matches the case text shows.
  auto* screen = new TRemediesScreen(CompareProfile(TheCase().profile, TheRemedyData()));
  App().Desktop()->Insert(screen);
  WritePendingRecords();
  uint16_t command;
  // An ending other than these four runs the screen again with its choice and marks intact.
  do {
    command = screen->Execute();
  } while (command != cmQuit && command != cmCancel && command != cmBegin &&
           command != cmShowSymptom);
  App().SetHelpCtx(saved);
  delete screen;
  // Esc is told as 0; after cmShowSymptom the symptom to open is already in the navigation's
  // pendingSymptom, put there by RunDifferential.
  return command == cmCancel ? 0 : command;
}

}  // namespace lisdor
