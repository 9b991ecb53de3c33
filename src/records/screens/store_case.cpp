// Storing the current case under a name: the name box, the replacement question and the
// empty backdrop behind them.
#include <optional>

#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "records/record_ops.h"
#include "records/screens/record_calls.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"
#include "shell/message_box.h"
#include "shell/question_context.h"
#include "shell/screen_window.h"
#include "tv/group.h"

namespace lisdor {

namespace {

std::optional<PatientName> AskRecordName() {
  QuestionContext question(hcNameEmpty);
  PatientName& name = TheCase().patientName;
  const uint16_t command =
      InputBox(Utf8ToCp850("Ranger ce dossier"), Utf8ToCp850("sous le nom :"), name);
  if (command != cmOK) return std::nullopt;
  App().SetTitle(App().HelpCtx());
  return name;
}

bool ConfirmReplace(const std::string& heading, int slot) {
  QuestionContext question(hcConfirm);
  const uint16_t command =
      MessageBox(ConfirmReplaceText(*TheDossiers().image, heading, slot), {}, mfWarning);
  return command == cmOK || command == cmYes;
}

// Stores the working case behind an empty backdrop.
void StoreWorkingCase() {
  DossierFile& f = TheDossiers();
  if (!HasCaseToStore(f)) return;  // no backdrop for nothing to ask
  auto* backdrop = new TScreenWindow(TRect(0, 0, 80, 23), "");
  App().Desktop()->Insert(backdrop);
  StoreWorkingCase(f, {AskRecordName, ConfirmReplace, [] { return ShutdownRequested(); }});
  delete backdrop;
}

}  // namespace

bool SaveCase(bool ending) {
  InstallRecordScreens();
  DossierFile& f = TheDossiers();
  if (!f.recordsAvailable) return true;
  CaptureWorkingCase(f, TheCase(), TheQuestionnaire());
  if (!ShutdownRequested()) StoreWorkingCase();
  if (ending) return WriteRecordsBeforeEnd();
  FlushDossierFile(f, TheRecordHooks());
  return true;
}

void WritePendingRecords() {
  InstallRecordScreens();
  FlushDossierFile(TheDossiers(), TheRecordHooks());
}

bool WriteRecordsBeforeEnd() {
  InstallRecordScreens();
  return WriteBeforeEnd(TheDossiers(), TheRecordHooks(), [] {
    const RecordMessage question = LeaveUnwrittenQuestion();
    return MessageBox(question.text, {}, question.flags) == cmYes;
  });
}

}  // namespace lisdor
