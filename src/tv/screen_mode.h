#pragma once
// The screen-mode settings the application chooses at start: shadow size, markers for
// monochrome screens, and which application palette is in force.

#include "tv/geometry.h"

namespace lisdor {

inline constexpr int apColor = 0;
inline constexpr int apBlackWhite = 1;
inline constexpr int apMonochrome = 2;

// Shadow size of windows that keep their shadow (the program's windows remove theirs).
extern TPoint ShadowSize;
// True on monochrome set-ups: focused buttons show » and « at their edges.
extern bool ShowMarkers;
// apColor, apBlackWhite or apMonochrome.
extern int AppPalette;

}  // namespace lisdor
