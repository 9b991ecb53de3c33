#pragma once
// A view that shows the lines of a questionnaire page, one a row from its first line,
// blank rows after its last; it does not scroll. Used by the chapter and symptom windows and
// by the profile screen, which shows the title page.

#include "questionnaire/screens/text_rows_view.h"

namespace lisdor {

class TPageLinesView : public TTextRowsView {
 public:
  // firstLine and lastLine are line numbers of the questionnaire.
  TPageLinesView(const TRect& bounds, int firstLine, int lastLine);
  std::string_view RowText(int y) const override;

  int firstLine;
  int lastLine;
};

// The lines view of a symptom page: all rows in the normal colour.
using TSymptomLinesView = TPageLinesView;

}  // namespace lisdor
