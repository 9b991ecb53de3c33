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

// What the user chose at the name box when the program ends.
struct LeavingChoice {
  bool leaving = false;    // the box is asked because the program ends
  bool discarded = false;  // "Abandonner le cas" chosen there
};

std::optional<PatientName> AskRecordName(LeavingChoice& choice) {
  QuestionContext question(hcNameEmpty);
  PatientName& name = TheCase().patientName;
  const std::string title = Utf8ToCp850("Ranger ce dossier");
  const std::string label = Utf8ToCp850("sous le nom :");
  uint16_t command;
  if (choice.leaving) {
    // Esc keeps the case for the next start, as a signal does; throwing it away is asked
    // for by its own button.
    const std::string note = Utf8ToCp850("Esc : garder le cas pour plus tard");
    const std::string button = Utf8ToCp850("~A~bandonner le cas");
    command = InputBox(title, label, name, NameBoxChoice{note, button});
    choice.discarded = command == cmNo;
  } else {
    command = InputBox(title, label, name);
  }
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

// Stores the working case behind an empty backdrop. When the program ends, a name box left
// by Esc keeps the working case for the next start.
void StoreWorkingCase(bool ending) {
  DossierFile& f = TheDossiers();
  if (!HasCaseToStore(f)) return;  // no backdrop for nothing to ask
  auto* backdrop = new TScreenWindow(TRect(0, 0, 80, 23), "");
  App().Desktop()->Insert(backdrop);
  LeavingChoice choice{ending, false};
  StoreWorkingCase(f, {[&] { return AskRecordName(choice); }, ConfirmReplace,
                       [&] { return ShutdownRequested() || (ending && !choice.discarded); }});
  delete backdrop;
}

}  // namespace

bool SaveCase(bool ending) {
  InstallRecordScreens();
  DossierFile& f = TheDossiers();
  if (!f.recordsAvailable) return true;
  CaptureWorkingCase(f, TheCase(), TheQuestionnaire());
  if (!ShutdownRequested()) StoreWorkingCase(ending);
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
