#pragma once
// The fatal input/output error report: restores the terminal first, then prints the French
// message with the code and the file on standard error and ends the process.

#include <string_view>

namespace lisdor {

// Called before the report is printed (the terminal layer registers its restore here).
using RestoreHook = void (*)();
void SetRestoreHook(RestoreHook hook);
// Runs the registered hook once (also used by signal handlers and the normal exit path).
void RunRestoreHook();

[[noreturn]] void FatalIoError(int code, std::string_view fileName);

}  // namespace lisdor
