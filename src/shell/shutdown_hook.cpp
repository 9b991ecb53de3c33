/*
 * Keeps one hook that runs at most once until SetShutdownHook arms it again.
 */
#include "shell/shutdown_hook.h"

namespace lisdor {
namespace {

ShutdownHook hook = nullptr;
bool ran = false;

}  // namespace

void SetShutdownHook(ShutdownHook h) {
  hook = h;
  ran = false;
}

void RunShutdownHook() {
  if (ran || !hook) return;
  // Set before the call, so that a hook coming back here does not run again.
  ran = true;
  hook();
}

}  // namespace lisdor
