// Entry of lisdor-tool, the headless command line. It runs in a folder holding the data
// files, as lisdor does, and never touches the screen.

#include <cstdio>
#include <cstring>
#include <string>

#include "tool/tool_commands.h"

namespace {

struct Command {
  const char* name;
  const char* summary;
  int (*run)(const lisdor::tool::Args&);
};

const Command kCommands[] = {
    {"compare", "compare --answers S [--json] | compare --batch: compare a case with the remedies",
     lisdor::tool::RunCompare},
    {"check", "check: load every data file as lisdor does and report each fault",
     lisdor::tool::RunCheck},
    {"build-data", "build-data [--source DIR] [--out DIR]: build the data files from their sources",
     lisdor::tool::RunBuildData},
    {"evaluate", "evaluate: measure how well the data tells the remedies apart",
     lisdor::tool::RunEvaluate},
};

void PrintHelp() {
  std::puts("Usage: lisdor-tool COMMAND [ARGUMENTS]\n\nCommands:");
  for (const Command& c : kCommands) std::printf("  %s\n", c.summary);
  std::puts("\n  --help     this text\n  --version  the version");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    PrintHelp();
    return argc < 2 ? 2 : 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::puts("lisdor-tool 2.6 (00.08)");
    return 0;
  }
  for (const Command& c : kCommands) {
    if (std::strcmp(argv[1], c.name) == 0) {
      return c.run(lisdor::tool::Args(argv + 2, argv + argc));
    }
  }
  std::fprintf(stderr, "lisdor-tool : commande inconnue « %s » (voir --help)\n", argv[1]);
  return 2;
}
