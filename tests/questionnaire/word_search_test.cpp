#include "questionnaire/word_search.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "questionnaire/index_loader.h"
#include "questionnaire/quest_fixture.h"
#include "questionnaire/quest_loader.h"

namespace lisdor {
namespace {

// The fixture with accented wordings on page 7 and 8, and an index whose words point at
// symptoms 1 (already found by its wording), 5 and 6 (found only by the index).
class WordSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> lines = test::FixtureLines();
    const std::pair<const char*, const char*> wordings[] = {
        {"Symptome 1", "Douleurs brûlantes"},
        {"Symptome 2", "Pieds BRÛLANTS la nuit"},
        {"Symptome 3", "Consolation, améliore"},
    };
    for (std::string& line : lines) {
      for (const auto& [from, to] : wordings) {
        if (line == test::SymptomLine(from)) line = test::SymptomLine(Utf8ToCp850(to));
      }
    }
    ASSERT_EQ(BuildQuestionnaire(q_, lines), std::nullopt);
    BuildSymptomIndex(
        q_.index,
        {test::IndexLine(Utf8ToCp850("Ardeur brûlante"), 1),
         test::IndexLine(Utf8ToCp850("Brûlures d'estomac"), 5),
         test::IndexLine(Utf8ToCp850("Estomac, brûlures"), 5), test::IndexLine("Chaleur", 6), " ",
         test::IndexLine("Brulure lointaine", 99)},
        [](std::string_view) {});
  }
  Questionnaire q_;
};

TEST_F(WordSearchTest, FindsAPartOfAWordWhateverItsCaseAndAccents) {
  const WordSearch search(q_);
  const std::vector<WordMatch> brul = {{1, 0}, {2, 0}, {5, 2}};
  struct Case {
    const char* word;
    std::vector<WordMatch> expected;
  } cases[] = {
      {"brul", brul},        {"BRÛL", brul},  // case and accent of the word typed do not count
                                              // either
      {"  brûl ", brul},                      // nor the blanks around it
      {"olat", {{3, 0}}},                     // inside a word
      {"chaleur", {{6, 4}}}, {"nuit", {{2, 0}}}, {"", {}},
      {"   ", {}},           {"zzz", {}},  // a word held nowhere
      {"lointaine", {}},                   // an entry whose symptom the questionnaire lacks
  };
  for (const Case& c : cases) {
    EXPECT_EQ(search.Find(Utf8ToCp850(c.word)), c.expected) << c.word;
  }
}

TEST_F(WordSearchTest, GivesTheWordsFoundAndThePageTitle) {
  const WordSearch search(q_);
  EXPECT_EQ(Cp850ToUtf8(search.Text({1, 0})), "Douleurs brûlantes");
  EXPECT_EQ(Cp850ToUtf8(search.Text({5, 2})), "Brûlures d'estomac");
  EXPECT_EQ(search.PageTitle({1, 0}), "P Page 7");
  EXPECT_EQ(search.PageTitle({5, 2}), "P Page 9");
}

}  // namespace
}  // namespace lisdor
