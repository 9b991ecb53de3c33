#pragma once
// The French messages of the follow-up file, as plain data for a message box (code page 850,
// character 3 centres a line, character 13 starts one). Builds texts only.

#include "followup/followup_store.h"
#include "records/record_messages.h"

namespace lisdor {

// What was being done when the result came.
enum class FollowUpAction { kOpen, kStore, kDelete, kRead };

// The message for a result that is not kOk: what happened, and what it means for the data.
RecordMessage FollowUpMessage(const FollowUpResult& result, FollowUpAction action);
// "La consultation est enregistrée." in the "Information" box.
RecordMessage ConsultationStoredMessage();

}  // namespace lisdor
