#pragma once
// The three application palettes of 63 DOS attributes: colour, black and white, monochrome.

#include "tv/palette.h"

namespace lisdor {

const TPalette& ColourAppPalette();
const TPalette& BlackWhiteAppPalette();
const TPalette& MonochromeAppPalette();

}  // namespace lisdor
