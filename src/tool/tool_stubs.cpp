// Commands not built yet answer that they are not available.
#include <cstdio>

#include "tool/tool_commands.h"

namespace lisdor::tool {

namespace {
int NotYet(const char* name) {
  std::fprintf(stderr, "lisdor-tool : la commande %s n'est pas encore disponible\n", name);
  return 3;
}
}  // namespace

int RunCompare(const Args&) { return NotYet("compare"); }
int RunCheck(const Args&) { return NotYet("check"); }
int RunBuildData(const Args&) { return NotYet("build-data"); }
int RunEvaluate(const Args&) { return NotYet("evaluate"); }

}  // namespace lisdor::tool
