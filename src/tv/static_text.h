#pragma once
// A fixed text, broken into lines at word boundaries; character 3 at a line start centres
// the line, character 13 starts a new line.

#include <string>

#include "tv/view.h"

namespace lisdor {

inline constexpr char kCentreMark = 3;
inline constexpr char kNewLineMark = 13;

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string text);  // CP850
  void Draw() override;
  const TPalette* GetPalette() const override { return &StaticTextPalette(); }

  std::string text;
};

}  // namespace lisdor
