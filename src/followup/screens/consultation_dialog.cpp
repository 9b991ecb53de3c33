/*
 * Turns the working case into a stored consultation through a modal form. RunConsultationDialog
 * settles the patient's key, looks the patient up, takes the answers and the remedies computed
 * from them, then runs the form until the store accepts it or the user leaves. Whether the patient
 * is known decides in the constructor which fields exist, and the reading methods later go by
 * those same pointers. The birth date must be checked before Patient() is called, since a faulty
 * one comes out of it as empty.
 */
#include "followup/screens/consultation_dialog.h"

#include <cstdio>

#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "analysis/screens/profile_screen.h"
#include "followup/consultation_case.h"
#include "followup/followup_messages.h"
#include "followup/followup_store.h"
#include "followup/screens/follow_up_calls.h"
#include "followup/screens/follow_up_state.h"
#include "followup/screens/remedy_choice_view.h"
#include "platform/clock.h"
#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"
#include "shell/message_box.h"
#include "shell/question_context.h"
#include "tv/button.h"
#include "tv/label.h"
#include "tv/static_text.h"

namespace lisdor {

namespace {

constexpr int kWidth = 72;
constexpr int kHeight = 20;
// Labels must end before this column: the longest, "Remède donné :", has 14 characters and its
// label ends at 2 + 14 + 1 = 17.
constexpr int kFieldLeft = 18;

// A field that was not built reads as empty text.
std::string Text(const TInputLine* line) {
  return line ? line->data : std::string();
}

// A label at the left of row y for view (which receives the focus when it is pressed).
void Labelled(TGroup& g, int y, std::string_view utf8, TView* view) {
  g.Insert(view);
  // Converted before it is measured, so that size() counts screen columns: "Né(e) le :" is 11
  // bytes in UTF-8 but 10 in code page 850.
  const std::string text = Utf8ToCp850(utf8);
  g.Insert(new TLabel(TRect(1, y, 2 + static_cast<int>(text.size()) + 1, y + 1), text, view));
}

// The local time to the second, zero-padded to a fixed width as in 2024-03-05T09:07:02, so that
// comparing two texts compares their times.
std::string NowText() {
  const DateTime t = Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

}  // namespace

// A null known builds the two extra fields for a new patient. Otherwise the patient is copied into
// known_, and the stored whole name and birth date are only displayed, not editable.
TConsultationDialog::TConsultationDialog(const PatientName& key, const FollowedPatient* known,
                                         std::vector<ShownRemedy> ten, int place)
    : TDialog(TRect(0, 0, kWidth, kHeight), "Consultation"), key_(key) {
  options |= ofCentered;
  std::string who = KeyText(key);
  if (known) {
    known_ = *known;
    if (!known->wholeName.empty()) who += " (" + known->wholeName + ")";
    if (!known->birthDate.empty()) {
      who += Utf8ToCp850(", né(e) le ") + BirthDateShown(known->birthDate);
    }
  } else {
    who += Utf8ToCp850("  (nouveau patient)");
  }
  Insert(new TStaticText(TRect(kFieldLeft + 1, 2, kWidth - 2, 3), who));
  Insert(new TStaticText(TRect(2, 2, kFieldLeft, 3), "Patient :"));
  if (!known) {
    wholeName = new TInputLine(TRect(kFieldLeft, 3, kWidth - 2, 4), kWholeNameMax);
    Labelled(*this, 3, "Nom complet :", wholeName);
    birthDate = new TInputLine(TRect(kFieldLeft, 4, kFieldLeft + 13, 5), 10);
    Labelled(*this, 4, "Né(e) le :", birthDate);
    Insert(new TStaticText(TRect(kFieldLeft + 14, 4, kWidth - 2, 5), Utf8ToCp850("(JJ/MM/AAAA)")));
  }
  remedy = new TRemedyChoiceView(TRect(kFieldLeft, 6, kWidth - 2, 7), std::move(ten), place);
  Labelled(*this, 6, "Remède donné :", remedy);
  Insert(new TStaticText(TRect(kFieldLeft + 1, 7, kWidth - 2, 8),
                         Utf8ToCp850("↑↓ les remèdes probables, A..Z tous les remèdes")));
  posology = new TInputLine(TRect(kFieldLeft, 9, kWidth - 2, 10), kPosologyMax);
  Labelled(*this, 9, "Posologie :", posology);
  notes = new TTextArea(TRect(2, 12, kWidth - 2, 17), kNotesMax);
  Labelled(*this, 11, "Notes :", notes);
  Insert(new TButton(TRect(20, 17, 32, 19), "O~K~", cmOK, bfDefault));
  Insert(new TButton(TRect(38, 17, 52, 19), "~A~nnuler", cmCancel, bfNormal));
  // The focus starts on the first field to fill.
  if (wholeName) {
    wholeName->Select();
  } else {
    remedy->Select();
  }
}

// Enter is taken here before TDialog sees it, so that in a one-line field or the remedy choice it
// moves the focus instead of reaching the default button OK. The notes and the buttons still get
// it.
void TConsultationDialog::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown && event.keyCode == kbEnter && Current() != notes &&
      dynamic_cast<TButton*>(Current()) == nullptr) {
    SelectNext(false);
    ClearEvent(event);
    return;
  }
  TDialog::HandleEvent(event);
}

// For a known patient the stored data goes back unchanged; otherwise it is built from the two
// fields.
FollowedPatient TConsultationDialog::Patient() const {
  if (!wholeName) return known_;
  FollowedPatient p;
  p.key = key_;
  p.wholeName = Text(wholeName);
  p.birthDate = BirthDateFromShown(Text(birthDate));
  return p;
}

bool TConsultationDialog::BirthDateFaulty() const {
  return birthDate && !Text(birthDate).empty() && BirthDateFromShown(Text(birthDate)).empty();
}

// Fills only what the form holds; answers, remedies and takenAt are left to the caller.
void TConsultationDialog::FillConsultation(Consultation& c) const {
  c.patient = key_;
  c.givenNumber = remedy->Number();
  c.givenName = remedy->Name();
  c.posology = Text(posology);
  c.notes = notes->Text();
}

void RunConsultationDialog(int place) {
  if (!FollowUpUsable()) return;
  CaseState& c = TheCase();
  // A copy: a name typed below serves this consultation and leaves the working case without one.
  PatientName key = c.patientName;
  if (NormalizeProfileName(key) == 0) {
    // A case without a name: asked as the records ask it.
    QuestionContext asking(hcNameEmpty);
    if (InputBox("Consultation", "Patient", key) != cmOK) return;
    NormalizeProfileName(key);
  }
  FollowedPatient known;
  const bool isKnown = TheFollowUp().FindPatient(key, known).ok();
  Consultation consultation;
  consultation.answers = c.profile;
  // The remedies of the case as the results page shows them now.
  const RemedyMatches matches = CompareProfile(c.profile, TheRemedyData());
  consultation.remedies = ShownRemedies(matches, MmhRemedyName);

  auto* dialog =
      new TConsultationDialog(key, isKnown ? &known : nullptr, consultation.remedies, place);
  QuestionContext context(hcConsultation);
  // The first pass runs the dialog through the desktop; later ones execute the same object again,
  // which is why it is deleted only after the loop.
  for (bool first = true;; first = false) {
    const uint16_t command = first ? ExecInGroup(dialog, App().Desktop()) : dialog->Execute();
    if (command != cmOK) break;
    if (dialog->BirthDateFaulty()) {
      ShowFollowUpMessage({Utf8ToCp850("\x03La date de naissance s'écrit JJ/MM/AAAA\r"
                                       "\x03(par exemple 02/03/1970), ou reste vide."),
                           kErrorEscBox});
      continue;
    }
    dialog->FillConsultation(consultation);
    // Taken anew at each OK, so that a retry after kDuplicate, which concerns one patient at one
    // second, carries a later time.
    consultation.takenAt = NowText();
    const FollowUpResult r = TheFollowUp().AddConsultation(dialog->Patient(), consultation);
    if (r.ok()) {
      ShowFollowUpMessage(ConsultationStoredMessage());
      break;
    }
    // Nothing typed is lost: the dialog stays for another try.
    ShowFollowUpMessage(FollowUpMessage(r, FollowUpAction::kStore));
  }
  delete dialog;
}

void PrescribeConsultation(int place) {
  RunConsultationDialog(place);
}

}  // namespace lisdor
