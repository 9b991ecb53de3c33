// Entry of lisdor-tool, the headless command line. It runs in a folder holding the data
// files, as lisdor does, and never touches the screen.

#include <cstdio>
#include <cstring>
#include <string>

#include "tool/tool_commands.h"
#include "tool/tool_streams.h"

namespace {

struct Command {
  const char* name;
  const char* summary;
  int (*run)(const lisdor::tool::Args&);
};

const Command kCommands[] = {
    {"compare", "compare --answers S [--json] | compare --batch : compare un cas aux remèdes",
     lisdor::tool::RunCompare},
    {"check", "check : charge les fichiers de données comme lisdor et signale chaque défaut",
     lisdor::tool::RunCheck},
    {"build-data",
     "build-data [--source DOSSIER] [--out DOSSIER] : construit les fichiers de données",
     lisdor::tool::RunBuildData},
    {"evaluate", "evaluate : mesure si les données distinguent bien les remèdes",
     lisdor::tool::RunEvaluate},
};

void PrintHelp(std::FILE* out) {
  std::fputs("usage : lisdor-tool COMMANDE [ARGUMENTS]\n\nCommandes :\n", out);
  for (const Command& c : kCommands) std::fprintf(out, "  %s\n", c.summary);
  std::fputs("\n  --help     ce texte\n  --version  la version\n", out);
}

int Run(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("lisdor-tool : il manque la commande\n", stderr);
    PrintHelp(stderr);
    return 2;
  }
  if (std::strcmp(argv[1], "--help") == 0) {
    PrintHelp(stdout);
    return 0;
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

}  // namespace

int main(int argc, char** argv) {
  lisdor::tool::IgnoreBrokenPipe();
  return lisdor::tool::FinishOutput(Run(argc, argv));
}
