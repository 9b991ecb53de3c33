#pragma once
// The list window shared by the records list and the remedies list: 36 columns of names and
// dates over the rows above the status line, moved by the commands of the status line and by
// the letters typed in a row (shown on the bottom frame), following the application's help
// context.

#include <cstdint>
#include <functional>
#include <string>

#include "questionnaire/case_state.h"
#include "records/dossier_file.h"
#include "records/record_list.h"
#include "shell/screen_window.h"
#include "tv/frame_note_view.h"
#include "tv/type_ahead.h"
#include "tv/typed_letters_view.h"
#include "tv/view.h"

namespace lisdor {

// What differs between the two lists.
struct RecordListKind {
  RecordsState* records;
  uint16_t fullContext;  // help context of a list with records
  bool canDelete;        // Shift-Del removes the highlighted record once confirmed
  // F4 shows the highlighted remedy's picture in words (the known remedies), through the
  // hook installed from above.
  bool showsPicture = false;
  bool followsUp = false;  // Alt-S opens the follow-up of the highlighted record's patient
};

// What Alt-S on the records list does (the wiring sets it: the follow-up of the patient of
// the highlighted record, nullptr when there is none). It returns cmOK with a name and
// answers to take as the case, cmQuit or cmBegin to end the list so, or 0 to stay.
using FollowUpCall = std::function<uint16_t(const PatientName* highlighted, PatientName& name,
                                            CaseProfile& answers)>;
FollowUpCall& FollowUpHook();

class TRecordListView : public TView {
 public:
  TRecordListView(const TRect& bounds, const RecordListKind& kind);
  void Draw() override;

 private:
  RecordListKind kind_;
};

class TRecordListWindow : public TScreenWindow {
 public:
  // Bounds of the interior list view, in window coordinates: inside the frame, so that the
  // last row ends above the bottom frame.
  TRect ViewBounds() const { return TRect(1, 1, size.x - 1, size.y - 1); }

  TRecordListWindow(std::string windowTitle, const RecordListKind& kind);
  // Destroys the interior view first.
  ~TRecordListWindow() override;
  void HandleEvent(TEvent& event) override;
  // Follows a change of the screen's height; a highlight below the rows still shown scrolls
  // up onto the last of them.
  void ChangeBounds(const TRect& bounds) override;

  const RecordListKind& Kind() const { return kind_; }

  TRecordListView* view = nullptr;
  TTypedLettersView* typedView = nullptr;  // the letters typed in a row, on the bottom frame
  TFrameNoteView* pictureNote = nullptr;   // " F4 Matière médicale ", when it shows pictures
  // A case taken from the follow-up (R there) instead of the highlighted record.
  bool recalled = false;
  PatientName recalledName{};
  CaseProfile recalledAnswers;

 protected:
  // Takes the interior view (made by the derived window) and inserts it.
  void SetView(TRecordListView* listView);

 private:
  void HandleFullList(TEvent& event);
  // Asks "Supprimer le dossier ... ?" (Enter answers "Non"); on "Oui" deletes the highlighted
  // record and writes the records file at once.
  void DeleteCurrentAfterAsking(RecordsState& f);
  // Alt-S: the follow-up; a case recalled there ends the list as a chosen record does.
  void FollowUp(const PatientName* highlighted);
  // A letter goes on the letters typed in a row and jumps to the first name they begin.
  void TypeLetter(char letter);
  // The rows the list view shows.
  int Rows() const { return view ? view->size.y : kListRows; }
  RecordListKind kind_;
  TTypeAhead typeAhead_;
};

// Runs a list from its first record until the user chooses, cancels, begins again or quits:
// 0 for cmCancel, else the command; on cmOK name and answers are the highlighted record's.
// Deletes the window.
uint16_t RunRecordList(TRecordListWindow* window, PatientName& name, CaseProfile& answers);

}  // namespace lisdor
