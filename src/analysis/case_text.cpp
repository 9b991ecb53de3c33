#include "analysis/case_text.h"

namespace lisdor {

CaseText& TheCaseText() {
  static CaseText text = [] {
    CaseText t;
    t.Clear();
    return t;
  }();
  return text;
}

}  // namespace lisdor
