#include "analysis/explain.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tables_fixture.h"

namespace lisdor {
namespace {

using test::Answers;

// Hand-made remedy profiles on the diagonal projection (symptom s of 1..38 on axis s alone,
// symptoms above 38 on no axis, so they change no vector). Remedies not given are empty.
struct Remedies {
  std::unique_ptr<RemedyData> data = test::DiagonalRemedyData();
  std::map<int, CaseProfile> profiles;

  explicit Remedies(std::map<int, CaseProfile> given) : profiles(std::move(given)) {
    RebuildRemedyTable(*data, data->remedyCount, ProfileOf());
  }
  RemedyAnswers ProfileOf() const {
    return [this](int n, CaseProfile& answers) {
      const auto it = profiles.find(n);
      answers = it == profiles.end() ? CaseProfile{} : it->second;
    };
  }
  Explanation Explain(const CaseProfile& patient, const RemedyMatches& matches) const {
    return ExplainCase(patient, matches, *data, ProfileOf());
  }
};

// Matches with the given remedies and scores first, the rest without a score.
RemedyMatches Matches(std::initializer_list<std::pair<int, int>> scored) {
  RemedyMatches m{};
  int i = 0;
  for (auto [remedy, z] : scored) {
    m[i].remedy = static_cast<int16_t>(remedy);
    m[i].z = static_cast<uint8_t>(z);
    ++i;
  }
  for (int next = 100; i < kMatchCount; ++i) m[i].remedy = static_cast<int16_t>(next++);
  return m;
}

// The same grades on the first twelve axes, so that candidates built on it correlate alike.
CaseProfile Shared(std::initializer_list<std::pair<int, int>> more) {
  CaseProfile p = Answers({{1, 9},
                           {3, 8},
                           {5, 7},
                           {6, 6},
                           {7, 5},
                           {8, 4},
                           {9, 3},
                           {10, 6},
                           {11, 2},
                           {12, 7},
                           {13, 5},
                           {14, 8}});
  for (auto [s, g] : more) p[s] = static_cast<uint8_t>(g);
  return p;
}

std::vector<int> AskedSymptoms(const Explanation& e) {
  std::vector<int> out;
  for (const AskedSymptom& a : e.ask) out.push_back(a.symptom);
  return out;
}

TEST(Contradicts, StrongGradeAgainstZeroOnEitherSide) {
  struct Case {
    int patient, remedy;
    bool want;
  } cases[] = {{4, 0, true}, {9, 0, true},  {3, 0, false}, {0, 6, true},
               {0, 9, true}, {0, 5, false}, {0, 0, false}, {9, 1, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Contradicts(c.patient, c.remedy), c.want) << c.patient << " " << c.remedy;
  }
}

TEST(ExplainCase, AgreementsByTheProductOfGradesAndContradictionsStrongestFirst) {
  // Patient against remedy 2, symptom by symptom (above 38: no effect on the vectors).
  const CaseProfile patient =
      Shared({{40, 5}, {42, 0}, {43, 3}, {44, 0}, {45, 4}, {46, 0}, {47, 0}, {48, 7}});
  const CaseProfile remedy =
      Shared({{40, 5}, {42, 0}, {43, 0}, {44, 3}, {45, 0}, {46, 8}, {47, 6}, {49, 9}});
  const Remedies r({{2, remedy}});
  const Explanation e = r.Explain(patient, Matches({{2, 30}}));
  ASSERT_EQ(e.candidates.size(), 1u);
  const Candidate& c = e.candidates[0];
  EXPECT_FALSE(e.leads);
  EXPECT_EQ(c.remedy, 2);
  EXPECT_GT(c.r, 0.99);

  // 9x9, then 8x8, 7x7 ...; equal products in symptom order; the shared 0 last. 43 (3 against
  // 0) and 44 (0 against 3) neither agree nor contradict; 48 and 49 have one side only.
  const std::vector<SymptomGrades> agree = {
      {1, 9, 9}, {3, 8, 8},  {14, 8, 8}, {5, 7, 7}, {12, 7, 7}, {6, 6, 6},  {10, 6, 6},
      {7, 5, 5}, {13, 5, 5}, {40, 5, 5}, {8, 4, 4}, {9, 3, 3},  {11, 2, 2}, {42, 0, 0}};
  EXPECT_EQ(c.agree, agree);
  const std::vector<SymptomGrades> contrary = {{46, 0, 8}, {47, 0, 6}, {45, 4, 0}};
  EXPECT_EQ(c.contrary, contrary);
}

// Unequal grades go by their product: 5x5 (25) before 3x7 (21) before 9x2 and 2x9 (18, in
// symptom order), whichever side holds the larger grade.
TEST(ExplainCase, AgreementsWithUnequalGradesGoByTheirProduct) {
  const CaseProfile patient = Shared({{46, 9}, {47, 2}, {48, 3}, {45, 5}});
  const CaseProfile remedy = Shared({{46, 2}, {47, 9}, {48, 7}, {45, 5}});
  const Remedies r({{2, remedy}});
  const Explanation e = r.Explain(patient, Matches({{2, 30}}));
  ASSERT_EQ(e.candidates.size(), 1u);
  std::vector<int> order;
  for (const SymptomGrades& g : e.candidates[0].agree) {
    if (g.symptom >= 45 && g.symptom <= 48) order.push_back(g.symptom);
  }
  EXPECT_EQ(order, (std::vector<int>{45, 48, 46, 47}));
}

// With more remedies that correlate than leads, the leads are the three that correlate most,
// strongest first, whatever their numbers and the order they are met in.
TEST(ExplainCase, LeadsAreTheThreeThatCorrelateMostWhateverTheirOrder) {
  const CaseProfile patient = Answers({{1, 9}, {2, 9}, {3, 9}});
  // From the most alike to the least: the same, one more, one fewer, two more, two fewer.
  const CaseProfile pictures[] = {
      Answers({{1, 9}, {2, 9}, {3, 9}}), Answers({{1, 9}, {2, 9}, {3, 9}, {4, 9}}),
      Answers({{1, 9}, {2, 9}}), Answers({{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}}),
      Answers({{1, 9}})};
  const std::vector<std::vector<int>> numberings = {
      {8, 2, 11, 5, 3}, {3, 5, 11, 2, 8}, {11, 8, 2, 3, 5}, {1, 2, 3, 4, 6}};
  for (const std::vector<int>& numbers : numberings) {
    std::map<int, CaseProfile> given;
    for (size_t i = 0; i < numbers.size(); ++i) given[numbers[i]] = pictures[i];
    const Remedies r(given);
    const RemedyMatches scores = CompareProfile(patient, *r.data);
    ASSERT_EQ(scores[0].z, 0);
    const Explanation e = r.Explain(patient, scores);
    EXPECT_TRUE(e.leads);
    std::vector<int> got;
    for (const Candidate& c : e.candidates) got.push_back(c.remedy);
    EXPECT_EQ(got, (std::vector<int>{numbers[0], numbers[1], numbers[2]})) << numbers[0];
  }
}

TEST(ExplainCase, CandidatesAreTheFirstThreeScoredMatches) {
  const Remedies r({{5, Shared({})}, {2, Shared({})}, {9, Shared({})}, {3, Shared({})}});
  const CaseProfile patient = Shared({});
  struct Case {
    RemedyMatches matches;
    std::vector<int> want;
  } cases[] = {
      {Matches({{5, 30}, {2, 20}, {9, 10}, {3, 5}}), {5, 2, 9}},
      {Matches({{9, 12}, {3, 0}, {5, 0}}), {9}},  // only one has a score
  };
  for (const Case& c : cases) {
    const Explanation e = r.Explain(patient, c.matches);
    std::vector<int> got;
    for (const Candidate& k : e.candidates) {
      got.push_back(k.remedy);
      EXPECT_FALSE(k.lead);
    }
    EXPECT_EQ(got, c.want);
    EXPECT_FALSE(e.leads);
  }
}

TEST(ExplainCase, AsksWhatSeparatesTheCandidatesButNothingKnownOrUngraded) {
  // Three candidates alike on the answered axes; they differ above 38 only.
  const CaseProfile patient = Shared({{40, 5}, {141, 6}});
  const Remedies r({
      {4, Shared({{50, 9}, {51, 6}, {52, 5}, {53, 3}, {54, 9}, {41, 9}, {140, 0}, {60, 1}})},
      {6, Shared({{50, 0}, {51, 0}, {53, 0}, {54, 9}, {41, 0}, {140, 9}, {60, 1}})},
      {8, Shared({{50, 0}, {51, 0}, {53, 0}, {54, 9}, {41, 0}, {140, 9}, {60, 1}})},
  });
  const Explanation e = r.Explain(patient, Matches({{4, 20}, {6, 19}, {8, 18}}));
  // Spreads around the mean: 9,0,0 gives 54; 6,0,0 24; 5,-,- 16.7; 3,0,0 6. Not asked: 54
  // and 60, graded alike by all; 41, filled with 0 by the rule that pairs it with the
  // answered 40; 140, raised by the answered 141; 70, which no candidate grades.
  EXPECT_EQ(AskedSymptoms(e), (std::vector<int>{50, 51, 52, 53}));
  for (size_t i = 1; i < e.ask.size(); ++i) EXPECT_GT(e.ask[i - 1].separation, e.ask[i].separation);
}

TEST(ExplainCase, AsksAtMostEightAndOnlyQuestionnaireSymptoms) {
  CaseProfile differs = Shared({});
  for (int s = 100; s < 112; ++s)
    differs[s] = static_cast<uint8_t>(s - 100 < 9 ? 9 - (s - 100) / 2 : 1);
  const Remedies r({{1, differs}, {2, Shared({})}});
  const Explanation all = r.Explain(Shared({}), Matches({{1, 20}, {2, 10}}));
  EXPECT_EQ(all.ask.size(), 8u);
  EXPECT_EQ(all.ask[0].symptom, 100);
  const Explanation few =
      ExplainCase(Shared({}), Matches({{1, 20}, {2, 10}}), *r.data, r.ProfileOf(), 103);
  EXPECT_EQ(AskedSymptoms(few), (std::vector<int>{100, 101, 102, 103}));
}

TEST(ExplainCase, ASingleCandidateIsAskedItsStrongestUnansweredGrades) {
  const Remedies r({{3, Shared({{60, 5}, {61, 9}, {62, 0}})}});
  const Explanation e = r.Explain(Shared({}), Matches({{3, 25}}));
  EXPECT_EQ(AskedSymptoms(e), (std::vector<int>{61, 60}));
}

TEST(ExplainCase, AThinCaseGetsLeadsByCorrelation) {
  // Three answers: no score at all, yet the nearest pictures are leads.
  const CaseProfile patient = Answers({{1, 9}, {2, 9}, {3, 9}});
  const Remedies r({
      {7, Answers({{1, 9}, {2, 9}, {3, 9}, {4, 2}, {60, 8}})},
      {3, Answers({{1, 9}})},
      {5, Answers({{1, 9}, {2, 9}, {61, 8}})},
      {9, Answers({{10, 9}})},  // correlates below 0
  });
  const RemedyMatches scores = CompareProfile(patient, *r.data);
  ASSERT_EQ(scores[0].z, 0);
  const Explanation e = r.Explain(patient, scores);
  EXPECT_TRUE(e.leads);
  std::vector<int> got;
  for (const Candidate& c : e.candidates) {
    got.push_back(c.remedy);
    EXPECT_TRUE(c.lead);
  }
  EXPECT_EQ(got, (std::vector<int>{7, 5, 3}));
  EXPECT_FALSE(e.ask.empty());

  // Nothing answered: no vector, so no lead and nothing to ask.
  const Explanation none = r.Explain(CaseProfile{}, CompareProfile(CaseProfile{}, *r.data));
  EXPECT_TRUE(none.leads);
  EXPECT_TRUE(none.candidates.empty());
  EXPECT_TRUE(none.ask.empty());
}

}  // namespace
}  // namespace lisdor
