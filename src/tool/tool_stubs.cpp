// Commands not built yet answer that they are not available.
#include <cstdio>

#include "tool/tool_commands.h"

namespace lisdor::tool {

namespace {
[[maybe_unused]] int NotYet(const char* name) {
  std::fprintf(stderr, "lisdor-tool : la commande %s n'est pas encore disponible\n", name);
  return 3;
}
}  // namespace

}  // namespace lisdor::tool
