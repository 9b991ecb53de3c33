#include "shell/program.h"

#include <signal.h>

#include "analysis/screens/start_up.h"
#include "shell/expert_app.h"
#include "shell/version.h"
#include "tv/ncurses_terminal.h"

namespace lisdor {

int RunProgram(int argc, char**) {
  ArgumentCount = argc > 0 ? argc - 1 : 0;
  int endSignal = 0;
  {
    NcursesTerminal terminal;
    {
      TExpertApp app(terminal, AppOptions{ArgumentCount});
      // Loads the data files; queues cmBegin (a working case) or cmQuit (a fault).
      StartUp(app);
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
