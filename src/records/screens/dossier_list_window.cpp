/*
 * Sets the shared list window up for the stored cases: deletion and follow-up on, remedy picture
 * off.
 */
#include "records/screens/dossier_list_window.h"

#include "platform/cp850.h"
#include "records/screens/record_calls.h"
#include "shell/commands.h"

namespace lisdor {

namespace {

RecordListKind DossierKind() {
  return {&TheDossiers(), hcRecords, true, false, true};
}

}  // namespace

TDossierListWindow::TDossierListWindow()
    : TRecordListWindow(Utf8ToCp850("-=- Dossiers mémorisés -=-"), DossierKind()) {
  // Made here and not in the base, whose constructor must first give the window the size
  // ViewBounds uses.
  SetView(new TDossierListView(ViewBounds(), DossierKind()));
}

uint16_t ChooseDossier(PatientName& name, CaseProfile& answers) {
  InstallRecordScreens();
  return RunRecordList(new TDossierListWindow(), name, answers);
}

}  // namespace lisdor
