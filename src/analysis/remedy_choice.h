#pragma once
// The choice among the ten probable remedies on their screen: the highlighted one (for its
// picture in words) and up to three marked for the differential, in the order they were
// marked. Does no input and no drawing.

#include <vector>

namespace lisdor {

inline constexpr int kMaxMarkedRemedies = 3;

struct RemedyChoice {
  int highlighted = 0;      // 0..9
  std::vector<int> marked;  // result places 0..9, first marked first

  // Marks the highlighted result, or unmarks it when it is marked. False, nothing changed,
  // when three are marked already.
  bool ToggleMark();
  // The mark's number (1..3) of result i, or 0.
  int MarkOf(int i) const;
};

}  // namespace lisdor
