#include "analysis/remedy_choice.h"

#include <gtest/gtest.h>

namespace lisdor {
namespace {

TEST(RemedyChoice, MarksUpToThreeInTheOrderMarked) {
  RemedyChoice c;
  for (int i : {4, 1, 7}) {
    c.highlighted = i;
    EXPECT_TRUE(c.ToggleMark());
  }
  c.highlighted = 2;
  EXPECT_FALSE(c.ToggleMark());  // a fourth is refused
  EXPECT_EQ(c.marked, (std::vector<int>{4, 1, 7}));
  EXPECT_EQ(c.MarkOf(1), 2);
  EXPECT_EQ(c.MarkOf(2), 0);
  c.highlighted = 1;
  EXPECT_TRUE(c.ToggleMark());  // unmarked: the others keep their order
  EXPECT_EQ(c.marked, (std::vector<int>{4, 7}));
  EXPECT_EQ(c.MarkOf(7), 2);
}

}  // namespace
}  // namespace lisdor
