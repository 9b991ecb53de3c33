#pragma once
// A view that shows the lines of a questionnaire page, one a row from its first line,
// blank rows after its last; it does not scroll. Used by the chapter and symptom windows and
// by the profile screen, which shows the title page.

#include <cstdint>

#include "tv/view.h"

namespace lisdor {

class TPageLinesView : public TView {
 public:
  // firstLine and lastLine are line numbers of the questionnaire.
  TPageLinesView(const TRect& bounds, int firstLine, int lastLine);
  void Draw() override;

  // The row drawn in the highlight colour, or -1 for none; the base highlights nothing.
  virtual int HighlightRow() const { return -1; }

  int firstLine;
  int lastLine;
};

// The lines view of a symptom page: all rows in the normal colour.
using TSymptomLinesView = TPageLinesView;

}  // namespace lisdor
