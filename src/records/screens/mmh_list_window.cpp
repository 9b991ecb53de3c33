/*
 * Sets the shared list window up for the materia medica: remedy picture on, deletion and follow-up
 * off.
 */
#include "records/screens/mmh_list_window.h"

#include "platform/cp850.h"
#include "records/mmh_file.h"
#include "records/screens/record_calls.h"
#include "shell/commands.h"

namespace lisdor {

namespace {

RecordListKind MmhKind() {
  return {&TheMmh(), hcMateriaMedica, false, true, false};
}

}  // namespace

TMmhListWindow::TMmhListWindow()
    : TRecordListWindow(Utf8ToCp850("-=- Les remèdes connus -=-"), MmhKind()) {
  // Window and view each get their own MmhKind, but both point to the same records and so share
  // the list position.
  SetView(new TMmhListView(ViewBounds(), MmhKind()));
}

uint16_t ChooseMmhRecord(PatientName& name, CaseProfile& answers) {
  InstallRecordScreens();
  return RunRecordList(new TMmhListWindow(), name, answers);
}

}  // namespace lisdor
