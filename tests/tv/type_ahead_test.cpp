#include "tv/type_ahead.h"

#include <gtest/gtest.h>

#include <vector>

namespace lisdor {
namespace {

// A list of words that jumps to the first one the letters begin.
struct WordList {
  std::vector<std::string> words{"Colere", "Consolation", "Constipation", "Pulsatilla", "Sepia"};
  int selected = -1;
  bool Jump(std::string_view typed) {
    for (size_t i = 0; i < words.size(); ++i) {
      if (words[i].size() >= typed.size() &&
          std::equal(typed.begin(), typed.end(), words[i].begin(),
                     [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
        selected = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }
};

TEST(TypeAhead, LettersInARowNarrowTheJumpAndAPauseStartsAgain) {
  struct Step {
    char letter;
    int64_t ms;
    const char* typed;
    int selected;
  };
  // (ms: the time of the key press)
  const Step steps[] = {
      {'c', 0, "c", 0},       {'o', 100, "co", 0}, {'n', 200, "con", 1}, {'s', 300, "cons", 1},
      {'t', 400, "const", 2}, {'p', 1400, "p", 3},  // a second after the last letter: starts again
      {'u', 1500, "pu", 3},   {'x', 1600, "x", 3},  // "pux" and "x" lead nowhere
      {'s', 1700, "s", 4},                          // ... and the next letter starts again
  };
  WordList list;
  TTypeAhead typeAhead;
  for (const Step& s : steps) {
    typeAhead.Type(s.letter, s.ms, [&](std::string_view t) { return list.Jump(t); });
    EXPECT_EQ(typeAhead.Typed(), s.typed) << s.letter << " at " << s.ms;
    EXPECT_EQ(list.selected, s.selected) << s.letter << " at " << s.ms;
  }
}

TEST(TypeAhead, BackspaceStartsAgain) {
  WordList list;
  TTypeAhead typeAhead;
  const auto jump = [&](std::string_view t) { return list.Jump(t); };
  typeAhead.Type('p', 0, jump);
  typeAhead.Clear();
  EXPECT_EQ(typeAhead.Typed(), "");
  typeAhead.Type('c', 10, jump);
  EXPECT_EQ(typeAhead.Typed(), "c");
  EXPECT_EQ(list.selected, 0);
}

}  // namespace
}  // namespace lisdor
