#pragma once
// What the rest of the program calls of the follow-up screens: the follow-up file opened at
// start-up, the consultation stored from the probable remedies, and a patient's
// consultations reached from the records list.

#include <cstdint>

#include "questionnaire/case_state.h"

namespace lisdor {

// Opens Suivi.db once the records are the program's (it holds their lock); what keeps the
// file from being used, or a damaged file kept aside, is told once in a message box.
void OpenFollowUpAtStart();
void CloseFollowUp();

// P on the probable remedies: the dialog "Consultation" for the current case, the remedy
// given starting on the one at place (0 to 9) of the ten, the highlighted one.
void PrescribeConsultation(int place = 0);

// Alt-S on the records list, highlighted the record's name (nullptr when the list is
// empty): the consultations of that patient when there are some, else the patients
// followed. Returns cmOK with the name and answers of a consultation recalled by R, cmQuit
// or cmBegin as typed, 0 when left by Esc.
uint16_t RunFollowUpFromRecords(const PatientName* highlighted, PatientName& name,
                                CaseProfile& answers);

}  // namespace lisdor
