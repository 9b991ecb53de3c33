/*
 * Defines the shared screen-mode settings, with colour as the default.
 */
#include "tv/screen_mode.h"

namespace lisdor {

TPoint ShadowSize{2, 1};
bool ShowMarkers = false;
int AppPalette = apColor;

}  // namespace lisdor
