#pragma once
// A hook run when a signal (SIGTERM, SIGHUP, SIGINT) ends the program, from the event loop
// and before the terminal is restored: the place to save the working case.

namespace lisdor {

using ShutdownHook = void (*)();
void SetShutdownHook(ShutdownHook hook);
// Runs the hook once (later calls do nothing).
void RunShutdownHook();

}  // namespace lisdor
