#pragma once
// Redraws the status line for the application's help context and shows the screen, for the
// steps that change the context while no key is read.

namespace lisdor {

void RefreshStatusLine();

}  // namespace lisdor
