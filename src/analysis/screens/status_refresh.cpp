/*
 * Updates the status line and presents the screen at once; without an application it does nothing.
 */
#include "analysis/screens/status_refresh.h"

#include "shell/expert_app.h"
#include "shell/expert_status_line.h"

namespace lisdor {

void RefreshStatusLine() {
  if (!HaveApp()) return;
  if (App().StatusLine()) App().StatusLine()->Update(App().HelpCtx());
  App().Present();
}

}  // namespace lisdor
