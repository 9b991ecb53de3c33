#pragma once
// The wiring of the subsystems: the calls the application makes into the case flow and the
// records, and the hooks by which the questionnaire reaches the summary and the records.

#include "shell/expert_app.h"

namespace lisdor {

// Installs the questionnaire's and the records' hooks, and returns options with every call
// into the subsystems that options leaves empty filled in.
AppOptions WireSubsystems(AppOptions options);

}  // namespace lisdor
