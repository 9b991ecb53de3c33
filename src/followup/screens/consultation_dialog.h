#pragma once
// The dialog "Consultation", opened by P on the probable remedies: the patient (with the
// whole name and date of birth when the follow-up does not know the patient yet), the
// remedy given, the potency and posology on one line and notes of several lines. OK (F10,
// or the button) stores the consultation and says so; Esc leaves without storing.

#include <string>
#include <vector>

#include "followup/consultation.h"
#include "tv/dialog.h"
#include "tv/input_line.h"
#include "tv/text_area.h"

namespace lisdor {

class TRemedyChoiceView;

class TConsultationDialog : public TDialog {
 public:
  // known: the patient as the follow-up holds it, or nullptr for a new one; place: the one
  // of the ten that the remedy given starts on.
  TConsultationDialog(const PatientName& key, const FollowedPatient* known,
                      std::vector<ShownRemedy> ten, int place);
  // Enter in a one-line field goes to the next one; in the notes it starts a new line.
  void HandleEvent(TEvent& event) override;

  // What was typed, as the store takes it.
  FollowedPatient Patient() const;
  // The birth date typed is not a date (an empty one is none).
  bool BirthDateFaulty() const;
  void FillConsultation(Consultation& c) const;

  TInputLine* wholeName = nullptr;  // nullptr for a known patient
  TInputLine* birthDate = nullptr;
  TRemedyChoiceView* remedy = nullptr;
  TInputLine* posology = nullptr;
  TTextArea* notes = nullptr;

 private:
  PatientName key_;
  FollowedPatient known_;
};

// Runs the dialog for the current case and stores what it gives; the remedy given starts on
// the one at place of the ten.
void RunConsultationDialog(int place = 0);

}  // namespace lisdor
