#pragma once
// The column two places right of the '=' of the symptom lines: each symptom's answer
// character ('-' or a grade), the current symptom's in the highlight colour.

#include "questionnaire/screens/text_rows_view.h"

namespace lisdor {

class TAnswerColumn : public TTextRowsView {
 public:
  TAnswerColumn(const TRect& bounds, int firstLine, int lastLine);
  std::string_view RowText(int y) const override;
  int HighlightRow() const override;

  int firstLine;
  int lastLine;

 private:
  // The symptom whose line stands on row y, or 0.
  int SymptomOnRow(int y) const;
};

}  // namespace lisdor
