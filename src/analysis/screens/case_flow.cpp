#include "analysis/screens/case_flow.h"

#include "analysis/screens/profile_screen.h"
#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"
#include "questionnaire/screens/questionnaire_levels.h"
#include "records/mmh_file.h"
#include "records/record_ops.h"
#include "records/screens/record_calls.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"
#include "tv/keys.h"

namespace lisdor {

namespace {

// The working case kept by the idle save in the records file, else the one of the materia
// medica; a case without one starts empty. True when a case was resumed. The questionnaire
// then opens at the kept position, as a pending symptom (none when it kept no position).
bool ResumeWorkingCase(CaseState& c) {
  PatientName name;
  CaseProfile answers;
  int16_t position = 0;
  if (RestoreWorkingCase(name, answers, position) || RestoreMmhWorking(name, answers, position)) {
    c.patientName = name;
    c.profile = answers;
    c.nav.currentSymptom = position;
    c.nav.pendingSymptom = position;
    return true;
  }
  c.patientName = EmptyPatientName();
  c.profile = CaseProfile{};
  c.nav.currentSymptom = 0;
  c.nav.pendingSymptom = 0;
  return false;
}

bool NameIsEmpty(const PatientName& name) {
  PatientName n = name;
  return NormalizeProfileName(n) == 0;
}

// Takes the answers of a recalled record or remedy as the current case; the queued '?' makes
// the questionnaire open the summary at once.
void TakeRecalledAnswers(CaseState& c, const CaseProfile& answers) {
  c.profile = answers;
  ProfileToText(c);
  App().PutEvent(TEvent::Key(CharKey('?')));
}

}  // namespace

int RunCase() {
  InstallRecordScreens();
  CaseState& c = TheCase();
  if (ResumeWorkingCase(c)) App().PutEvent(TEvent::Command(cmOK));
  ProfileToText(c);
  c.nav.currentPage = 1;

  auto* screen = new TProfileScreen();
  App().Desktop()->Insert(screen);
  screen->titleView->SetProfileName(c.patientName, kProfileUnchanged);
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(NameIsEmpty(c.patientName) ? hcPatientName : hcPatientNameTyped);
  App().SetTitle(App().HelpCtx());

  CaseProfile chosen;  // the answers of the record or remedy picked from a list
  int command = 0;
  do {
    command = screen->Execute();
    PatientName name;
    switch (command) {
      // After a list the profile screen runs again, whether an entry was chosen or not, except
      // after Alt-X, which ends the program from a list as from every other screen.
      case cmDossiers:
        command = ChooseDossier(name, chosen);
        if (command == cmOK) screen->titleView->SetProfileName(name, kProfileFromRecord);
        if (command != cmQuit) command = 0;
        break;
      case cmMmh:
        command = ChooseMmhRecord(name, chosen);
        if (command == cmOK) screen->titleView->SetProfileName(name, kProfileFromMmh);
        if (command != cmQuit) command = 0;
        break;
      case cmOK: {
        c.patientName = screen->titleView->GetProfileName();
        switch (screen->titleView->mode) {
          case kProfileFromMmh:
          case kProfileFromRecord:
            TakeRecalledAnswers(c, chosen);
            break;
          case kProfileNewName:
            for (int s = 1; s <= TheQuestionnaire().symptomCount && s <= kMaxSymptoms; ++s) {
              c.profile[s] = kNotAnswered;
            }
            ProfileToText(c);
            break;
          default:
            break;
        }
        App().SetTitle(App().HelpCtx());
        command = RunChapters();
        screen->titleView->SetProfileName(c.patientName, kProfileUnchanged);
        App().SetHelpCtx(NameIsEmpty(c.patientName) ? hcPatientName : hcPatientNameTyped);
        screen->DrawView();
        break;
      }
      default:
        break;
    }
    // A list or the questionnaire may have been left by Alt-X.
    if (ShutdownRequested()) command = cmQuit;
    // Records not written keep the program on the profile screen: the write can be retried.
    if (command == cmQuit && !ShutdownRequested() && !WriteRecordsBeforeEnd()) command = 0;
  } while (command != cmQuit && command != cmCancel);

  delete screen;
  App().SetHelpCtx(saved);
  return command;
}

}  // namespace lisdor
