#include "platform/fatal_error.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp850.h"

namespace lisdor {
namespace {

std::atomic<RestoreHook> g_hook{nullptr};
std::atomic<bool> g_hookRan{false};

}  // namespace

void SetRestoreHook(RestoreHook hook) {
  g_hookRan.store(false);
  g_hook.store(hook);
}

void RunRestoreHook() {
  RestoreHook hook = g_hook.load();
  if (hook == nullptr) return;
  // Only the first caller restores; a signal during the normal exit path does nothing more.
  if (g_hookRan.exchange(true)) return;
  hook();
}

void FatalIoError(int code, std::string_view fileName) {
  RunRestoreHook();
  const std::string name = Cp850ToUtf8(fileName);
  std::fprintf(stderr, "Erreur d'entrée/sortie %d sur le fichier %s. Le programme s'arrête.\n",
               code, name.c_str());
  std::fflush(stderr);
  std::exit(1);
}

}  // namespace lisdor
