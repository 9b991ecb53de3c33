/*
 * Runs a modal list over a RecordsState, which holds the position (listTop, listCurrent) that the
 * view draws and the window moves. RunRecordList sets the application's help context before the
 * window runs; that context then decides both what is drawn and which events are taken, so
 * whatever changes it must set it right again before redrawing. Choosing, cancelling, quitting or
 * beginning again ends the loop, and the chosen case is copied out before the window is deleted.
 */
#include "records/screens/record_list_window.h"

#include "platform/clock.h"
#include "platform/cp850.h"
#include "records/record_list.h"
#include "records/screens/record_calls.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/message_box.h"
#include "shell/question_context.h"
#include "tv/draw_buffer.h"
#include "tv/keys.h"

namespace lisdor {

namespace {

// The window covers columns 21 to 58 of every row above the status line.
constexpr int kWindowLeft = 21;
// One past the last column: 59 - 21 gives 38 columns, 36 of them inside the frame.
constexpr int kWindowRight = 59;

// The commands that stop the loop of RunRecordList; after another result it executes the window
// again.
bool IsEnding(uint16_t command) {
  return command == cmQuit || command == cmOK || command == cmCancel || command == cmBegin;
}

bool HasRecords(const RecordsState& f) {
  return f.recordsAvailable && f.Count() > 0;
}

}  // namespace

FollowUpCall& FollowUpHook() {
  static FollowUpCall hook;
  return hook;
}

TRecordListView::TRecordListView(const TRect& bounds, const RecordListKind& kind)
    : TView(bounds), kind_(kind) {
  growMode = gfGrowHiY;
}

void TRecordListView::Draw() {
  const RecordsState& f = *kind_.records;
  const uint8_t normal = GetColor(1);
  const uint8_t highlight = GetColor(4);
  const uint16_t context = App().HelpCtx();
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b(size.x);
    b.MoveChar(0, ' ', normal, size.x);
    // Tested before the context, since unavailable records run under hcRecordsEmpty too and would
    // otherwise read as an empty list.
    if (!f.recordsAvailable) {
      if (y == 1) b.MoveStr(4, "-- Fonction non disponible. --", normal);
      if (y == 2) b.MoveStr(0, "Pour l'activer, consulter la notice.", normal);
    } else if (context == hcRecordsEmpty) {
      if (y == 1) b.MoveStr(7, "--- Aucun dossier. ---", normal);
    } else if (context == kind_.fullContext) {
      // Records count from 1 and listTop is the one on row 0: with listTop 5, row 3 shows record
      // 8. Rows past the last record stay blank.
      const int n = f.listTop + y;
      if (n <= f.Count()) {
        b.MoveStr(0, ListRowText(f, n), n == f.listCurrent ? highlight : normal);
      }
    }
    WriteLine(0, y, size.x, 1, b);
  }
}

TRecordListWindow::TRecordListWindow(std::string windowTitle, const RecordListKind& kind)
    : TScreenWindow(AboveStatusBounds(kWindowLeft, kWindowRight), std::move(windowTitle)),
      kind_(kind) {
  growMode = gfGrowHiY;
  typedView = new TTypedLettersView(TRect(2, size.y - 1, size.x - 2, size.y), typeAhead_);
  Insert(typedView);
  if (kind_.followsUp) {
    // The status line has no room for the key: the right of the bottom frame shows it.
    const std::string note = " Alt-S Suivi ";
    // Placed back from the right corner: 13 characters in a window 38 wide take columns 23 to 35.
    const int width = static_cast<int>(note.size());
    Insert(new TFrameNoteView(TRect(size.x - 2 - width, size.y - 1, size.x - 2, size.y), note));
  }
  if (kind_.showsPicture) {
    // At the right of the bottom frame, beside the letters typed.
    std::string note = Utf8ToCp850(" F4 Matière médicale ");
    // Measured after the conversion, where each accented letter is one byte; in UTF-8 the width
    // would come out two too large.
    const int width = static_cast<int>(note.size());
    pictureNote = new TFrameNoteView(TRect(size.x - 2 - width, size.y - 1, size.x - 2, size.y),
                                     std::move(note));
    Insert(pictureNote);
  }
}

void TRecordListWindow::ChangeBounds(const TRect& bounds) {
  TScreenWindow::ChangeBounds(bounds);
  RecordsState& f = *kind_.records;
  // With record 20 highlighted, listTop 1 and 15 rows left, 20 is past 15, so listTop becomes 20 -
  // 14 = 6 and record 20 is the last row.
  if (f.listCurrent > f.listTop + Rows() - 1) {
    f.listTop = static_cast<int16_t>(f.listCurrent - (Rows() - 1));
    if (view) view->DrawView();
  }
}

void TRecordListWindow::TypeLetter(char letter) {
  RecordsState& f = *kind_.records;
  typeAhead_.Type(letter, SteadyMilliseconds(),
                  [&f](std::string_view typed) { return ListJumpToTyped(f, typed); });
  typedView->Update();
  if (view) view->DrawView();
}

void TRecordListWindow::SetView(TRecordListView* listView) {
  view = listView;
  Insert(view);
}

TRecordListWindow::~TRecordListWindow() {
  delete view;
  view = nullptr;
}

void TRecordListWindow::HandleEvent(TEvent& event) {
  const uint16_t context = App().HelpCtx();
  // An empty list takes only the leaving commands and the follow-up, which gets nullptr as there
  // is no highlighted record. Choosing and typed letters do nothing here.
  if (context == hcRecordsEmpty) {
    if (event.what == evCommand &&
        (event.command == cmCancel || event.command == cmBegin || event.command == cmQuit)) {
      EndModal(event.command);
      TScreenWindow::HandleEvent(event);
    } else if (event.what == evCommand && event.command == cmFollowUp && kind_.followsUp) {
      ClearEvent(event);
      FollowUp(nullptr);
    }
    return;
  }
  if (context == kind_.fullContext) HandleFullList(event);
}

void TRecordListWindow::HandleFullList(TEvent& event) {
  RecordsState& f = *kind_.records;
  if (event.what == evCommand) {
    const uint16_t command = event.command;
    if (IsEnding(command)) {
      EndModal(command);
    } else if (command == cmLineDown) {
      ListLineDown(f, Rows());
    } else if (command == cmLineUp) {
      ListLineUp(f);
    } else if (command == cmPageDown) {
      ListPageDown(f, Rows());
    } else if (command == cmPageUp) {
      ListPageUp(f, Rows());
    } else if (command == cmRemedyPicture && kind_.showsPicture && TheRemedyPictureHook()) {
      // 0 from the hook keeps the list open; another value becomes the command that ends it.
      if (const int ended = TheRemedyPictureHook()(f.listCurrent))
        EndModal(static_cast<uint16_t>(ended));
      return;
    } else if (command == cmDeleteRecord && kind_.canDelete) {
      ClearEvent(event);
      DeleteCurrentAfterAsking(f);
      return;
    } else if (command == cmFollowUp && kind_.followsUp) {
      ClearEvent(event);
      // A copy of its own, so that the pointer passed on does not depend on the image while the
      // follow-up runs.
      const PatientName highlighted = f.image->Name(f.listCurrent);
      FollowUp(&highlighted);
      return;
    } else {
      return;
    }
    // A move by the list's keys ends the letters typed in a row.
    typeAhead_.Clear();
    typedView->Update();
    if (!IsEnding(command) && view) view->DrawView();
    TScreenWindow::HandleEvent(event);
    return;
  }
  if (event.what == evKeyDown) {
    const char c = static_cast<char>(event.CharCode());
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      TypeLetter(c);
    } else if (event.keyCode == kbBack) {
      // Backspace drops the whole run of letters, not just the last one; the highlight stays where
      // it is.
      typeAhead_.Clear();
      typedView->Update();
    } else {
      Bell();
    }
    TScreenWindow::HandleEvent(event);
  }
}

void TRecordListWindow::FollowUp(const PatientName* highlighted) {
  if (!FollowUpHook()) return;
  const uint16_t context = App().HelpCtx();
  const uint16_t command = FollowUpHook()(highlighted, recalledName, recalledAnswers);
  // Put back before redrawing, because Draw and HandleEvent choose what to do by this context.
  App().SetHelpCtx(context);
  // Tells RunRecordList to take the recalled case and not the highlighted record.
  if (command == cmOK) recalled = true;
  if (command != 0) {
    EndModal(command);
  } else if (view) {
    view->DrawView();
  }
}

void TRecordListWindow::DeleteCurrentAfterAsking(RecordsState& f) {
  uint16_t answer;
  {
    // The block ends the question's context before the list sets its own below.
    QuestionContext question(hcConfirmNo);
    answer = MessageBox(DeleteQuestionText(f, f.listCurrent), {},
                        mfConfirmation | mfYesButton | mfNoButton | mfDefaultNo);
  }
  if (answer == cmYes) {
    ListDeleteCurrent(f);
    // Deleting the last record turns the list into the empty one, for drawing and for events
    // alike.
    App().SetHelpCtx(f.Count() == 0 ? hcRecordsEmpty : kind_.fullContext);
    // Written at once, as every other change of the records.
    FlushDossierFile(f, TheRecordHooks());
  }
  if (view) view->DrawView();
}

uint16_t RunRecordList(TRecordListWindow* window, PatientName& name, CaseProfile& answers) {
  const RecordListKind kind = window->Kind();
  RecordsState& f = *kind.records;
  const uint16_t saved = App().HelpCtx();
  // Unavailable records count as empty here, which keeps the commands that need a record out of
  // reach.
  App().SetHelpCtx(HasRecords(f) ? kind.fullContext : hcRecordsEmpty);
  ListStart(f);
  App().Insert(window);
  uint16_t command = 0;
  do command = window->Execute();
  while (!IsEnding(command));
  // Tested first: a case recalled from an empty list also ends with cmOK, and there is then no
  // highlighted record to read.
  if (command == cmOK && window->recalled) {
    name = window->recalledName;
    answers = window->recalledAnswers;
  } else if (command == cmOK) {
    ChosenRecord(f, name, answers);
  }
  App().SetHelpCtx(saved);
  // Only now, as the recalled name and answers live in the window.
  delete window;
  return command == cmCancel ? 0 : command;
}

}  // namespace lisdor
