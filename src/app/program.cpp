#include "app/program.h"

#include <signal.h>

#include "shell/expert_app.h"
#include "app/start_up.h"
#include "app/wiring.h"
#include "shell/version.h"
#include "tv/ncurses_terminal.h"

namespace lisdor {

int RunProgram(int argc, char**) {
  ArgumentCount = argc > 0 ? argc - 1 : 0;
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
