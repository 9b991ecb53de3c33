/*
 * Connects the subsystems by setting global hooks and filling in the application's options. The
 * hooks are overwritten at each call, whereas a call that the options already hold is kept, so a
 * caller can put its own in place of a default. The application has to be built from the returned
 * options.
 */
#include "app/wiring.h"

#include <string>

#include "analysis/screens/case_flow.h"
#include "analysis/screens/remedy_picture_window.h"
#include "analysis/screens/remedies_screen.h"
#include "analysis/screens/summary_screen.h"
#include "followup/screens/follow_up_calls.h"
#include "questionnaire/case_state.h"
#include "questionnaire/screens/questionnaire_hooks.h"
#include "records/screens/record_calls.h"
#include "records/screens/record_list_window.h"

namespace lisdor {

namespace {

// Copies the whole fixed-length field; any filler characters at its end are kept.
std::string CurrentPatientName() {
  const PatientName& name = TheCase().patientName;
  return std::string(name.begin(), name.end());
}

}  // namespace

AppOptions WireSubsystems(AppOptions options) {
  InstallRecordScreens();
  TheRemedyPictureHook() = ShowRemedyPicture;
  TheQuestionnaireHooks() = QuestionnaireHooks{RunSummary, SaveCase};
  PrescribeHook() = PrescribeConsultation;
  FollowUpHook() = RunFollowUpFromRecords;
  if (!options.runCase) options.runCase = RunCase;
  if (!options.idleSave) options.idleSave = PeriodicSave;
  if (!options.patientName) options.patientName = CurrentPatientName;
  if (!options.mayEnd) options.mayEnd = WriteRecordsBeforeEnd;
  return options;
}

}  // namespace lisdor
