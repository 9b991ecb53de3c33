#pragma once
// The column two places right of the '=' of the symptom lines: each symptom's answer
// character ('-' or a grade), the current symptom's in the highlight colour.

#include "tv/view.h"

namespace lisdor {

class TAnswerColumn : public TView {
 public:
  TAnswerColumn(const TRect& bounds, int firstLine, int lastLine);
  void Draw() override;

  int firstLine;
  int lastLine;
};

}  // namespace lisdor
