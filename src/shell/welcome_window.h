#pragma once
// The welcome window behind everything, with the about text of 23 lines.

#include <array>
#include <string_view>

#include "tv/window.h"

namespace lisdor {

// The about text, UTF-8, lines 0 to 22.
const std::array<std::string_view, 23>& AboutText();

class TWelcomeText : public TView {
 public:
  explicit TWelcomeText(const TRect& bounds);
  // Rows of blanks in colour 1 with the about line i from column 0 for i <= 22.
  void Draw() override;
};

class TWelcomeWindow : public TWindow {
 public:
  explicit TWelcomeWindow(const TRect& bounds);
  TWelcomeText* text = nullptr;
};

}  // namespace lisdor
