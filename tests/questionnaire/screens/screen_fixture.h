#pragma once
// Loads the test questionnaire and its index into the program's questionnaire and starts a
// fresh case, for the screen tests.

#include <gtest/gtest.h>

#include "questionnaire/case_state.h"
#include "questionnaire/quest_fixture.h"
#include "questionnaire/quest_loader.h"

namespace lisdor::test {

// The index of the screen tests, with the entry each letter opens at:
// A 1, B 4, C and D 7, E to Z 9.
inline std::vector<std::string> FixtureIndexLines() {
  return {
      IndexLine("Angoisse", 1),  // 1
      IndexLine("Appetit", 2),   // 2
      "  suite de l'appetit",    // 3: continuation line
      IndexLine("Bavard", 47),   // 4: sub-chapter 28, chapter 4
      IndexLine("Brulure", 3),   // 5: page 8, still chapter 1
      " ",                       // 6
      "Dent fautive",            // 7: in error, symptom 0
      IndexLine("Doute", 200),   // 8: beyond the questionnaire
      IndexLine("Zele", 6),      // 9: page 9
  };
}

inline void LoadFixtureQuestionnaire() {
  WriteDosFile("QUEST-fr.Txt", FixtureLines());
  WriteDosFile("INDEX-fr.Txt", FixtureIndexLines());
  const auto anomaly = LoadQuestionnaire(
      TheQuestionnaire(), [](std::string_view name) { FAIL() << "missing " << name; },
      [](std::string_view) {});
  ASSERT_EQ(anomaly, std::nullopt);
  TheCase() = CaseState{};
}

}  // namespace lisdor::test
