// "Suivi de NOM": a patient's consultations, newest first, each shown whole (Enter), taken
// back as the working case (R), set beside the one before (C), printed (Ctrl-P) or deleted
// after a question (Shift-Del); and the list of the patients followed, those without a
// record among them, reached from the records list.
#include <cstdio>

#include "analysis/case_text.h"
#include "analysis/screens/print_screen.h"
#include "followup/consultation_case.h"
#include "followup/followup_messages.h"
#include "followup/followup_store.h"
#include "followup/screens/follow_up_calls.h"
#include "followup/screens/follow_up_pages.h"
#include "followup/screens/follow_up_state.h"
#include "followup/screens/follow_up_windows.h"
#include "platform/cp850.h"
#include "questionnaire/questionnaire.h"
#include "records/dossier_file.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/message_box.h"
#include "shell/question_context.h"

namespace lisdor {

namespace {

// Cuts as well as pads: a name of 25 characters becomes 20, which keeps the columns after it
// aligned.
std::string Padded(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// The two padded columns of 20 make the notes start at the same place in rows whose dates are
// equally long; a missing remedy name shows as "-".
std::string ConsultationRow(const ConsultationLine& l) {
  std::string row = ShortDate(l.takenAt) + "  " +
                    Padded(l.givenName.empty() ? std::string("-") : l.givenName, 20) + "  " +
                    Padded(l.posology, 20) + "  " + l.firstNoteLine;
  // Taking the smaller size means this only cuts, never pads.
  row.resize(std::min<size_t>(row.size(), static_cast<size_t>(FollowUpRowWidth())));
  return row;
}

// Looks through the records one by one, numbered from 1. The list of patients calls it once per
// row, so its cost is patients times records.
bool HasRecord(const PatientName& key) {
  const DossierFile& f = TheDossiers();
  for (int n = 1; n <= f.Count(); ++n) {
    if (f.image->Name(n) == key) return true;
  }
  return false;
}

// Reads a consultation, or says why it cannot be read.
bool Read(int64_t id, Consultation& c) {
  const FollowUpResult r = TheFollowUp().GetConsultation(id, c);
  if (!r.ok()) ShowFollowUpMessage(FollowUpMessage(r, FollowUpAction::kRead));
  return r.ok();
}

// The function given to PrintPrepared refers to the local text, so it is valid only during this
// call.
void PrintConsultation(const FollowedPatient& p, const Consultation& c) {
  CaseText text;
  WriteConsultationCaseText(TheQuestionnaire(), c, text);
  PrintPrepared([&](std::string_view heading, PrintAccents accents) {
    return ConsultationPrintout(p, c, text, heading, accents);
  });
}

// The print function keeps references to p and c. They stay valid because RunFollowUpWindow
// returns only after the window is closed and deleted. A result of 0 brings the user back to the
// list.
uint16_t ShowWhole(const FollowedPatient& p, const Consultation& c) {
  auto* window =
      new TFollowUpPageWindow("-=- Consultation du " + ShortDate(c.takenAt) + " -=-",
                              ConsultationPageLines(TheQuestionnaire(), p, c, FollowUpRowWidth()),
                              [&p, &c] { PrintConsultation(p, c); });
  return RunFollowUpWindow(window, hcConsultationPage);
}

uint16_t ShowChanges(const Consultation& c) {
  Consultation before;
  const FollowUpResult r = TheFollowUp().PreviousConsultation(c.id, before);
  // Having no earlier consultation is an ordinary answer, told apart from a failed read and given
  // its own message.
  if (r.status == FollowUpStatus::kNotFound) {
    ShowFollowUpMessage({Utf8ToCp850("\x03"
                                     "C'est la première consultation de ce patient :\r"
                                     "\x03il n'y a rien avant elle à comparer."),
                         kAttentionOkBox});
    return 0;
  }
  if (!r.ok()) {
    ShowFollowUpMessage(FollowUpMessage(r, FollowUpAction::kRead));
    return 0;
  }
  auto* window = new TFollowUpPageWindow(
      Utf8ToCp850("-=- Ce qui a changé -=-"),
      ChangesPageLines(TheQuestionnaire(), before, c, FollowUpRowWidth()), nullptr);
  return RunFollowUpWindow(window, hcChangesPage);
}

// True only when the consultation is really gone; a refusal and a failed deletion both give false,
// so the caller keeps its rows.
bool DeleteAfterAsking(const Consultation& c) {
  uint16_t answer;
  {
    // The inner block ends this context with the question, before a failure message can be shown.
    QuestionContext question(hcConfirmNo);
    answer = MessageBox(Utf8ToCp850("\x03Supprimer la consultation du ") + ShortDate(c.takenAt) +
                            " ?\r" +
                            Utf8ToCp850("\x03"
                                        "Elle ne pourra pas être retrouvée."),
                        {}, mfConfirmation | mfYesButton | mfNoButton | mfDefaultNo);
  }
  if (answer != cmYes) return false;
  const FollowUpResult r = TheFollowUp().DeleteConsultation(c.id);
  if (!r.ok()) ShowFollowUpMessage(FollowUpMessage(r, FollowUpAction::kDelete));
  return r.ok();
}

// The rows of a patient's consultations; false when there is none left.
bool FillConsultations(TFollowUpListWindow& window, const PatientName& key,
                       std::vector<ConsultationLine>& lines) {
  const FollowUpResult r = TheFollowUp().ListConsultations(key, lines);
  if (!r.ok()) ShowFollowUpMessage(FollowUpMessage(r, FollowUpAction::kRead));
  std::vector<std::string> rows;
  std::vector<int16_t> ids;
  for (size_t i = 0; i < lines.size(); ++i) {
    rows.push_back(ConsultationRow(lines[i]));
    // The row's id is its position from 1, not the consultation's number in the store, which is an
    // int64_t. The chosen row is found again as lines[chosen - 1], so lines and rows must be
    // renewed together.
    ids.push_back(static_cast<int16_t>(i + 1));
  }
  window.SetRows(std::move(rows), std::move(ids));
  return !lines.empty();
}

// Runs the list of one patient. The function given to the window answers 0 to keep the list open,
// or the command that closes it; name and answers are written only when R recalls a consultation.
uint16_t RunConsultations(const FollowedPatient& patient, PatientName& name, CaseProfile& answers) {
  std::vector<ConsultationLine> lines;
  // Declared before it is assigned because the function below captures it by reference, to refill
  // the window after a deletion.
  TFollowUpListWindow* window = nullptr;
  window = new TFollowUpListWindow(
      "-=- Suivi de " + KeyText(patient.key) + " -=-",
      [&](const TEvent& e, int chosen) -> uint16_t {
        Consultation c;
        // The consultation is read afresh for each key or command that gets here. Without a chosen
        // row, lines is not indexed at all.
        if (chosen < 1 || !Read(lines[static_cast<size_t>(chosen - 1)].id, c)) {
          ErrorBeep();
          return 0;
        }
        const char key = e.what == evKeyDown ? static_cast<char>(e.CharCode()) : 0;
        // The page's ending command is passed on: after Esc it is 0 and the list stays, while
        // cmQuit closes the list too.
        if (e.what == evCommand && e.command == cmOK) return ShowWhole(patient, c);
        if (e.what == evCommand && e.command == cmPrint) {
          PrintConsultation(patient, c);
          return 0;
        }
        if (e.what == evCommand && e.command == cmDeleteRecord) {
          // The rows are refilled only after a real deletion. When the last consultation goes, the
          // refill returns false and cmCancel closes the empty list, which RunFollowUpWindow
          // reports as 0.
          if (DeleteAfterAsking(c) && !FillConsultations(*window, patient.key, lines)) {
            return cmCancel;
          }
          return 0;
        }
        if (key == 'R' || key == 'r') {
          name = patient.key;
          answers = CurrentAnswers(c);
          return cmOK;
        }
        if (key == 'C' || key == 'c') return ShowChanges(c);
        ErrorBeep();
        return 0;
      });
  FillConsultations(*window, patient.key, lines);
  return RunFollowUpWindow(window, hcFollowUp);
}

// Runs the list of patients, with a patient's own list opened on top of it. Both answers to the
// caller, name and answers, are handed straight through to RunConsultations.
uint16_t RunFollowedPatients(PatientName& name, CaseProfile& answers) {
  std::vector<FollowedPatient> patients;
  const FollowUpResult r = TheFollowUp().ListPatients(patients);
  if (!r.ok()) {
    ShowFollowUpMessage(FollowUpMessage(r, FollowUpAction::kRead));
    return 0;
  }
  if (patients.empty()) {
    ShowFollowUpMessage({Utf8ToCp850("\x03"
                                     "Aucune consultation n'est encore enregistrée."),
                         kAttentionOkBox});
    return 0;
  }
  std::vector<std::string> rows;
  std::vector<int16_t> ids;
  for (size_t i = 0; i < patients.size(); ++i) {
    const FollowedPatient& p = patients[i];
    // Key, count and last date, the mark of a patient without a record, the whole name.
    std::string row = Padded(KeyText(p.key), 21) +
                      Padded(std::to_string(p.consultations) + " consult., " +
                                 ShortDate(p.lastTakenAt).substr(0, 8),
                             22) +
                      Padded(HasRecord(p.key) ? "" : "(sans dossier)", 16) + p.wholeName;
    // The fixed columns take 21 + 22 + 16 = 59 characters, so a row of 78 leaves 19 for the whole
    // name.
    row.resize(std::min<size_t>(row.size(), static_cast<size_t>(FollowUpRowWidth())));
    rows.push_back(row);
    ids.push_back(static_cast<int16_t>(i + 1));
  }
  auto* window = new TFollowUpListWindow(
      "-=- Patients suivis -=-", [&](const TEvent& e, int chosen) -> uint16_t {
        if (e.what == evCommand && e.command == cmOK && chosen >= 1) {
          // Esc in the patient's list gives 0 and returns here; a recall gives cmOK, which closes
          // this list as well and reaches the records list.
          return RunConsultations(patients[static_cast<size_t>(chosen - 1)], name, answers);
        }
        ErrorBeep();
        return 0;
      });
  window->SetRows(std::move(rows), std::move(ids));
  return RunFollowUpWindow(window, hcFollowedPatients);
}

}  // namespace

uint16_t RunFollowUpFromRecords(const PatientName* highlighted, PatientName& name,
                                CaseProfile& answers) {
  // When the file cannot be used, this call has already told the user why.
  if (!FollowUpUsable()) return 0;
  FollowedPatient patient;
  // The patient's own list is opened only if there is something to show in it. No highlighted
  // record, a failed search or a count of 0 leads to the list of patients instead.
  if (highlighted && TheFollowUp().FindPatient(*highlighted, patient).ok() &&
      patient.consultations > 0) {
    return RunConsultations(patient, name, answers);
  }
  return RunFollowedPatients(name, answers);
}

}  // namespace lisdor
