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

  // The symptom whose line stands on row y, or 0.
  int SymptomOnRow(int y) const;
  // The row of the case's current symptom, or -1 when it is not on the rows shown.
  int CurrentSymptomRow() const;

  int firstLine;
  int lastLine;
};

// The lines view of a symptom page: the current symptom's row highlighted across the whole
// view, so that with the answer column the whole current line stands out.
class TSymptomLinesView : public TPageLinesView {
 public:
  TSymptomLinesView(const TRect& bounds, int firstLine, int lastLine);
  int HighlightRow() const override { return CurrentSymptomRow(); }
};

}  // namespace lisdor
