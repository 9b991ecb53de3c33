/*
 * Builds the shared case text on first use, already blanked, element 0 included.
 */
#include "analysis/case_text.h"

namespace lisdor {

void CaseText::Clear() {
  for (std::string& l : lines) l.assign(1, ' ');
}

CaseText& TheCaseText() {
  static CaseText text = [] {
    CaseText t;
    t.Clear();
    return t;
  }();
  return text;
}

}  // namespace lisdor
