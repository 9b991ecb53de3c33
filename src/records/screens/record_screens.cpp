// The records' messages and notices on the screen, the idle save and the save at a signal.
#include <cstdio>

#include "platform/cp850.h"
#include "records/record_ops.h"
#include "records/screens/record_calls.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_status_line.h"
#include "shell/message_box.h"
#include "shell/shutdown_hook.h"

namespace lisdor {

namespace {

// The records core writes the box flags as numbers; they must mean the boxes it names.
static_assert(kAttentionOkBox == (mfWarning | mfOKButton));
static_assert(kErrorEscBox == mfErrorEsc);
static_assert(kYesNoQuestionBox == (mfConfirmation | mfYesButton | mfNoButton | mfDefaultNo));

void ShowRecordMessage(const RecordMessage& m) {
  if (HaveApp() && App().Desktop()) {
    MessageBox(m.text, {}, m.flags);
    return;
  }
  // Without a screen the message goes to standard error, one line per screen line.
  std::string text = Cp850ToUtf8(m.text);
  for (char& c : text) {
    if (c == '\x0D') c = '\n';
  }
  std::erase(text, '\x03');
  std::fprintf(stderr, "%s\n", text.c_str());
}

// Shows "Mise à jour du fichier" on the status line while the records file is written.
void ShowFileUpdate(bool updating) {
  static uint16_t saved = 0;
  if (!HaveApp()) return;
  if (updating) {
    saved = App().HelpCtx();
    App().SetHelpCtx(hcFileUpdate);
  } else {
    App().SetHelpCtx(saved);
  }
  if (App().StatusLine()) App().StatusLine()->Update(App().HelpCtx());
  App().Present();
}

}  // namespace

RemedyPictureHook& TheRemedyPictureHook() {
  static RemedyPictureHook hook = nullptr;
  return hook;
}

void InstallRecordScreens() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  TheRecordHooks() = RecordHooks{ShowRecordMessage, ShowFileUpdate};
  SetShutdownHook(&SaveRecordsOnShutdown);
}

void PeriodicSave() {
  // A message box shown by the save runs the idle work again: save once at a time.
  static bool saving = false;
  if (saving) return;
  saving = true;
  InstallRecordScreens();
  PeriodicSave(TheDossiers(), TheCase(), TheQuestionnaire(), TheRecordHooks());
  saving = false;
}

void SaveRecordsOnShutdown() {
  PeriodicSave(TheDossiers(), TheCase(), TheQuestionnaire(), RecordHooks{});
}

}  // namespace lisdor
