#pragma once
// Calls from the application shell into the other subsystems.

namespace lisdor {

// The case flow, started by cmBegin on the welcome screen; returns the command that ended
// it (cmQuit or cmCancel) with the help context restored.
int RunCase();
// The idle save of the working case, run by the two-minute rule of Idle.
void PeriodicSave();

}  // namespace lisdor
