#pragma once
// The column two places right of the '=' of the symptom lines: each symptom's answer
// character ('-' or a grade), the current symptom's in the highlight colour.

#include "questionnaire/screens/page_lines_view.h"

namespace lisdor {

class TAnswerColumn : public TPageLinesView {
 public:
  using TPageLinesView::TPageLinesView;
  std::string_view RowText(int y) const override;
  int HighlightRow() const override { return CurrentSymptomRow(); }
};

}  // namespace lisdor
