// Entry of lisdor-tool, the headless command line. It works in the folder that lisdor
// would work in, and never touches the screen.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/printable_text.h"
#include "platform/work_folder.h"
#include "tool/start_folder.h"
#include "tool/tool_commands.h"
#include "tool/tool_streams.h"

namespace {

struct Command {
  const char* name;
  const char* summary;
  int (*run)(const lisdor::tool::Args&);
  // Works in lisdor's working folder; build-data works on the folders it is given.
  bool inWorkFolder;
  // Takes --verbose as an argument of its own.
  bool ownVerbose;
  // The option naming a folder to work on instead (relative to the current folder), if any.
  const char* folderOption = nullptr;
};

const Command kCommands[] = {
    {"compare",
     "compare --answers S [--json] [--explain] | --batch [--jobs N | --explain] :\n"
     "      compare un cas aux remèdes",
     lisdor::tool::RunCompare, true, false},
    {"check", "check : charge les fichiers de données comme lisdor et signale chaque défaut",
     lisdor::tool::RunCheck, true, false},
    {"build-data",
     "build-data [--source DOSSIER] [--out DOSSIER] :\n"
     "      construit les fichiers de données",
     lisdor::tool::RunBuildData, false, false},
    {"evaluate",
     "evaluate [--data DOSSIER] [--seed N] [--verbose | --lines] :\n"
     "      mesure si les données distinguent bien les remèdes (--lines : ce que\n"
     "      chaque symptôme leur apporte)",
     lisdor::tool::RunEvaluate, true, true, "--data"},
    {"dossiers",
     "dossiers list | export [--json|--csv] | import FICHIER [--replace]\n"
     "      [--replace-oldest] : les dossiers des patients",
     lisdor::tool::RunDossiers, true, false},
    {"search",
     "search MOT : les symptômes dont les mots contiennent MOT (casse et accents ignorés)",
     lisdor::tool::RunSearch, true, false},
    {"suivi",
     "suivi list [NOM] | show NUMÉRO | export | import FICHIER :\n"
     "      le suivi des patients (Suivi.db)",
     lisdor::tool::RunSuivi, true, false},
};

// Enters the working folder; with verbose, says which one on standard error. False, after
// a French message, when there is none.
bool EnterFolder(bool verbose) {
  const lisdor::WorkFolder w = lisdor::EnterWorkFolder();
  if (!w.Usable()) {
    std::fprintf(stderr, "lisdor-tool : %s\n", w.error.c_str());
    return false;
  }
  if (verbose) {
    std::fprintf(stderr, "lisdor-tool : dossier de travail %s%s\n",
                 lisdor::QuotedInput(w.path).c_str(),
                 w.result == lisdor::WorkFolderResult::kCurrent ? " (le dossier courant)"
                                                                : " (le dossier personnel)");
    for (const std::string& name : w.copied) {
      std::fprintf(stderr, "lisdor-tool : %s copié de %s\n", lisdor::QuotedInput(name).c_str(),
                   lisdor::QuotedInput(w.installedData).c_str());
    }
  }
  return true;
}

void PrintHelp(std::FILE* out) {
  std::fputs("usage : lisdor-tool COMMANDE [ARGUMENTS]\n\nCommandes :\n", out);
  for (const Command& c : kCommands) std::fprintf(out, "  %s\n", c.summary);
  std::fputs(
      "\n  --help     ce texte\n  --version  la version\n"
      "  --verbose  dit en plus dans quel dossier l'outil travaille\n",
      out);
}

int Run(int argc, char** argv) {
  // File names given on the command line are the user's, in the folder they started in.
  lisdor::tool::NoteStartFolder();
  // --verbose may also come before the command.
  bool verbose = argc > 1 && std::strcmp(argv[1], "--verbose") == 0;
  if (verbose) {
    --argc;
    ++argv;
  }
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
    if (std::strcmp(argv[1], c.name) != 0) continue;
    lisdor::tool::Args args;
    bool givenFolder = false;
    for (int i = 2; i < argc; ++i) {
      if (std::strcmp(argv[i], "--verbose") == 0) {
        verbose = true;
        if (!c.ownVerbose) continue;
      }
      if (c.folderOption && std::strcmp(argv[i], c.folderOption) == 0) givenFolder = true;
      args.emplace_back(argv[i]);
    }
    if (c.inWorkFolder && !givenFolder && !EnterFolder(verbose)) return 1;
    return c.run(args);
  }
  std::fprintf(stderr, "lisdor-tool : commande inconnue %s (voir --help)\n",
               lisdor::QuotedInput(argv[1]).c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  lisdor::tool::IgnoreWriteSignals();
  return lisdor::tool::FinishOutput(Run(argc, argv));
}
