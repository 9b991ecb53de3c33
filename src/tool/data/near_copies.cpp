/*
 * Compares each profile with all the others and keeps its closest match when the overlap is large
 * enough. The share is taken of the remedy's own answers, so a short picture can copy a long one
 * without the reverse.
 */
#include "tool/data/near_copies.h"

#include <cstdlib>

namespace lisdor::data {

std::vector<NearCopy> NearCopies(const std::vector<CaseProfile>& profiles) {
  std::vector<NearCopy> copies;
  const int count = static_cast<int>(profiles.size());
  for (int a = 0; a < count; ++a) {
    const CaseProfile& pa = profiles[static_cast<size_t>(a)];
    NearCopy best{a + 1, 0, 0, 0};
    for (int s = 1; s <= kMaxSymptoms; ++s) best.graded += pa[s] != kNotAnswered;
    // Without this, an empty profile would pass the final test as 0 >= 0.
    if (best.graded == 0) continue;
    for (int b = 0; b < count; ++b) {
      if (b == a) continue;
      const CaseProfile& pb = profiles[static_cast<size_t>(b)];
      int shared = 0;
      for (int s = 1; s <= kMaxSymptoms; ++s) {
        shared += pa[s] != kNotAnswered && pb[s] != kNotAnswered && std::abs(pa[s] - pb[s]) <= 1;
      }
      if (shared > best.shared) {
        best.shared = shared;
        best.other = b + 1;
      }
    }
    // Whole-number form of 60 %: of 10 answers, 6 shared pass (60 >= 60) and 5 do not.
    if (best.shared * 10 >= best.graded * 6) copies.push_back(best);
  }
  return copies;
}

}  // namespace lisdor::data
