/*
 * Keeps the marks as a list whose order is their numbering, so unmarking the first of three turns
 * marks 2 and 3 into 1 and 2.
 */
#include "analysis/remedy_choice.h"

#include <algorithm>

namespace lisdor {

bool RemedyChoice::ToggleMark() {
  const auto it = std::find(marked.begin(), marked.end(), highlighted);
  if (it != marked.end()) {
    marked.erase(it);
    return true;
  }
  // Tested after the search, so a full list still allows unmarking.
  if (static_cast<int>(marked.size()) >= kMaxMarkedRemedies) return false;
  marked.push_back(highlighted);
  return true;
}

int RemedyChoice::MarkOf(int i) const {
  const auto it = std::find(marked.begin(), marked.end(), i);
  return it == marked.end() ? 0 : static_cast<int>(it - marked.begin()) + 1;
}

}  // namespace lisdor
