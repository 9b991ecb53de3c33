#include "analysis/differential_rows.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "tables_fixture.h"

namespace lisdor {
namespace {

PatientName Named(const std::string& text) {
  PatientName name;
  name.fill(' ');
  for (size_t i = 0; i < text.size() && i < name.size(); ++i) name[i] = text[i];
  return name;
}

TEST(AbbreviatedName, WholeWhenItFitsElseTheFirstLettersAndAnInitial) {
  const struct {
    const char* name;
    const char* want;
  } cases[] = {
      {"Cina", "Cina"},
      {"Sepia", "Sepia"},
      {"Sulphur", "Sulph."},
      {"Pulsatilla", "Pulsa."},
      {"Nux vomica", "Nux-v."},
      {"Natrum muriaticum", "Nat-m."},
      {"Kali bichromicum", "Kal-b."},
      {"Apis mel.", "Api-m."},
  };
  for (const auto& c : cases) EXPECT_EQ(AbbreviatedName(Named(c.name), 6), c.want) << c.name;
}

TEST(BuildDifferentialRows, AnsweredStrongestFirstThenTheSymptomsToExamine) {
  const auto q = test::SmallQuestionnaire(8);
  const CaseProfile answers = test::Answers({{1, 5}, {2, 0}, {3, 9}, {4, 5}});
  Explanation e;
  Candidate& a = e.candidates.emplace_back();
  a.remedy = 2;
  a.grades = test::Answers({{1, 4}, {2, 8}, {3, 9}, {6, 7}});
  Candidate& b = e.candidates.emplace_back();
  b.remedy = 4;
  b.grades = test::Answers({{3, 0}, {4, 5}, {6, 0}, {7, 3}});
  e.ask = {{6, 20}, {7, 5}};
  const RemedyName nameOf = [](int n) { return Named(n == 2 ? "Bryonia alba" : "Sulphur"); };

  const DifferentialRows rows = BuildDifferentialRows(e, answers, *q, nameOf, 40);
  // 21 columns of wording, 5 for the patient, 7 for each candidate; a contradiction ends
  // with "!"; a grade the remedy does not give is blank.
  EXPECT_EQ(rows.heading, Utf8ToCp850(" Symptôme             Pat. Bry-a. Sulph."));
  // The symptoms to examine mark the candidates they separate: the highest grade with an
  // arrow up, the lowest with an arrow down (a grade not given counts as 0). The columns'
  // remedy rows can be chosen (-1 - column).
  const std::vector<std::pair<std::string, int>> want = {
      {" Symptome 3             9    9+     0!  ", 3},
      {" Symptome 1             5    4+         ", 1},
      {" Symptome 4             5           5+  ", 4},
      {" Symptome 2             0    8!         ", 2},
      {Utf8ToCp850("   + concorde   ! contredit   ▲ note la "), 0},  // cut to the width
      {Utf8ToCp850(" À vérifier :"), 0},
      {Utf8ToCp850(" Symptome 6                  7▲     0▼  "), 6},
      {Utf8ToCp850(" Symptome 7                  ▼      3▲  "), 7},
      {"", 0},
      {Utf8ToCp850(" Remèdes des colonnes :"), 0},
      {"   Bry-a.  Bryonia alba", -1},
      {"   Sulph.  Sulphur", -2},
  };
  ASSERT_EQ(rows.rows.size(), want.size());
  const std::vector<int16_t> choices = RowSymptoms(rows);
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(Cp850ToUtf8(rows.rows[i].text), Cp850ToUtf8(want[i].first)) << i;
    EXPECT_EQ(choices[i], want[i].second) << i;
  }
}

TEST(BuildDifferentialRows, WithoutCandidatesTheAnswersStayAndNothingIsAsked) {
  const auto q = test::SmallQuestionnaire(3);
  const DifferentialRows rows =
      BuildDifferentialRows(Explanation{}, test::Answers({{2, 7}}), *q, nullptr, 30);
  EXPECT_EQ(rows.heading, Utf8ToCp850(" Symptôme                 Pat."));
  ASSERT_EQ(rows.rows.size(), 4u);
  EXPECT_EQ(rows.rows[0].text, " Symptome 2                 7 ");
  EXPECT_EQ(rows.rows[3].text, Utf8ToCp850("   (aucun remède ne ressemble à la description)"));
  EXPECT_EQ(rows.rows[3].symptom, 0);
}

// Rows 0..9: symptoms on 0, 1, 2, 5, 6, 7, 9; the others cannot be chosen.
DifferentialRows Pattern() {
  DifferentialRows rows;
  for (int i = 0; i < 10; ++i) {
    const bool choosable = i != 3 && i != 4 && i != 8;
    rows.rows.push_back({"row", static_cast<int16_t>(choosable ? i + 1 : 0)});
  }
  return rows;
}

TEST(DifferentialPosition, MovesOverChoosableRowsAndScrollsToShowThem) {
  const DifferentialRows rows = Pattern();
  constexpr int kVisible = 3;
  using P = DifferentialPosition;
  EXPECT_EQ(FirstPosition(rows, kVisible), (P{0, 0}));
  const struct {
    const char* move;
    P from, want;
  } cases[] = {
      {"down", {2, 0}, {5, 3}},  // over the two blank rows, scrolled
      {"down", {7, 5}, {9, 7}},  // over row 8
      {"down", {9, 7}, {9, 7}},  // the last stays
      {"up", {5, 3}, {2, 2}},    // back over the blank rows
      {"up", {0, 0}, {0, 0}},    // the first stays
      {"pgdn", {0, 0}, {5, 3}},  // top 3 holds no choice: the next one, shown
      {"pgdn", {5, 3}, {6, 6}}, {"pgdn", {6, 6}, {7, 7}},  // the last page is full
      {"pgup", {9, 7}, {5, 4}}, {"pgup", {5, 4}, {1, 1}}, {"pgup", {1, 1}, {0, 0}},
  };
  for (const auto& c : cases) {
    const std::string move = c.move;
    const P got = move == "down"   ? RowDown(rows, c.from, kVisible)
                  : move == "up"   ? RowUp(rows, c.from, kVisible)
                  : move == "pgdn" ? PageDown(rows, c.from, kVisible)
                                   : PageUp(rows, c.from, kVisible);
    EXPECT_EQ(got, c.want) << move << " from " << c.from.selected << "/" << c.from.top;
  }
  EXPECT_EQ(FirstPosition(DifferentialRows{}, kVisible).selected, -1);
}

}  // namespace
}  // namespace lisdor
