// The follow-up file opened at start-up by the program that holds the records, and why it
// cannot be used when it cannot, kept to be told again where a consultation is asked for.
#include "followup/followup_messages.h"
#include "followup/followup_store.h"
#include "followup/screens/follow_up_calls.h"
#include "followup/screens/follow_up_state.h"
#include "platform/cp850.h"
#include "records/dossier_file.h"
#include "shell/message_box.h"

namespace lisdor {

namespace {

FollowUpResult& OpenResult() {
  static FollowUpResult result;
  return result;
}

}  // namespace

void ShowFollowUpMessage(const RecordMessage& m) {
  MessageBox(m.text, {}, m.flags);
}

bool FollowUpUsable() {
  if (TheFollowUp().Usable()) return true;
  if (!TheDossiers().recordsAvailable) {
    ShowFollowUpMessage({Utf8ToCp850("\x03Le suivi des patients n'est pas disponible :\r"
                                     "\x03les dossiers ne sont pas ouverts dans ce programme."),
                         kErrorEscBox});
  } else {
    ShowFollowUpMessage(FollowUpMessage(OpenResult(), FollowUpAction::kOpen));
  }
  return false;
}

void OpenFollowUpAtStart() {
  if (!TheDossiers().recordsAvailable) return;
  OpenResult() = TheFollowUp().Open(FollowUpStore::Mode::kOwner);
  if (!OpenResult().ok()) ShowFollowUpMessage(FollowUpMessage(OpenResult(), FollowUpAction::kOpen));
}

void CloseFollowUp() {
  TheFollowUp().Close();
}

}  // namespace lisdor
