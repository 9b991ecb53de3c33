#pragma once
// What the follow-up screens share among themselves: the messages shown in boxes and the
// test whether the file may be used now.

#include "records/record_messages.h"

namespace lisdor {

void ShowFollowUpMessage(const RecordMessage& m);
// True when consultations can be read and stored; otherwise says why, once more.
bool FollowUpUsable();

}  // namespace lisdor
