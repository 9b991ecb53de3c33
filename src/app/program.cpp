#include "app/program.h"

#include <signal.h>

#include <cstdio>

#include "app/command_line.h"
#include "app/start_up.h"
#include "app/wiring.h"
#include "platform/work_folder.h"
#include "shell/expert_app.h"
#include "shell/version.h"
#include "tv/ncurses_terminal.h"

namespace lisdor {

int RunProgram(int argc, char** argv) {
  // --help and --version answer without touching the terminal or any folder.
  if (const InfoRequest info = FindInfoRequest(argc, argv); info != InfoRequest::kNone) {
    std::fputs(InfoText(info).c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  const WorkFolder folder = EnterWorkFolder();
  if (!folder.Usable()) {
    std::fprintf(stderr, "lisdor : %s\n", folder.error.c_str());
    return 1;
  }
  ArgumentCount = argc > 0 ? argc - 1 : 0;
  // A file-size limit makes a write fail, reported like a full disk, instead of killing the
  // program with the case unsaved.
  signal(SIGXFSZ, SIG_IGN);
  int endSignal = 0;
  {
    NcursesTerminal terminal;
    {
      // Construction ends by loading the data files, which queues cmBegin (a working case)
      // or cmQuit (a fault).
      TExpertApp app(terminal, WireSubsystems(AppOptions{ArgumentCount, StartUp}));
      app.Run();
      ReleaseData();
    }
    endSignal = terminal.ShutdownSignal();
  }
  if (endSignal != 0) {
    // The terminal is back to normal: end the way the signal asked.
    signal(endSignal, SIG_DFL);
    raise(endSignal);
  }
  return 0;
}

}  // namespace lisdor
