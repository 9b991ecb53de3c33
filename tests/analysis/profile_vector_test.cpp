#include "analysis/profile_vector.h"

#include <gtest/gtest.h>

#include "analysis/remedy_data.h"
#include "tables_fixture.h"

namespace lisdor {
namespace {

using test::Answers;

TEST(ProfileVector, NothingAnsweredGivesTheZeroVector) {
  auto data = test::DiagonalRemedyData();
  EXPECT_EQ(MakeProfileVector(CaseProfile{}, data->passage), ProfileVector{});
}

TEST(ProfileVector, OneFeatureIsCentredAndScaledToTenThousand) {
  auto data = test::EmptyRemedyData();
  // Weight 1 times coefficient 38 on dimension 1: V = (38, 0, ...), mean 1,
  // centred (37, -1 ...), Q = 1406, L = 37.4967.
  data->passage.SetCoefficient(1, 1, 38);
  const ProfileVector v = MakeProfileVector(Answers({{1, 1}}), data->passage);
  EXPECT_EQ(v.N(), 1);
  EXPECT_EQ(v.words[1], 9868);
  for (int k = 2; k <= 38; ++k) EXPECT_EQ(v.words[k], -267) << k;
}

TEST(ProfileVector, TheDivisorWeighsTheFeature) {
  auto data = test::EmptyRemedyData();
  // Symptom 1 at grade 3 and symptom 2 at 0: the complement of symptom 2 is 3.
  data->passage.SetCoefficient(1, 1, 1);  // answer of 1: weight 3 * 1000 / 1000 = 3
  data->passage.SetCoefficient(4, 2, 1);  // complement of 2: 3 * 1000 / 500 = 6
  data->passage.SetDivisor(4, 500);
  data->passage.SetCoefficient(3, 3, 100);  // answer of 2 is 0: no weight
  const ProfileVector v = MakeProfileVector(Answers({{1, 3}, {2, 0}}), data->passage);
  EXPECT_EQ(v.N(), 2);  // an answer 0 counts as answered
  // V = (3, 6, 0 ...), mean 0, L = sqrt(45).
  EXPECT_EQ(v.words[1], 4472);
  EXPECT_EQ(v.words[2], 8944);
  EXPECT_EQ(v.words[3], 0);
}

TEST(ProfileVector, EqualAnswersCountOnlyTheAnswerFeatures) {
  auto data = test::EmptyRemedyData();
  CaseProfile all;
  all.bytes.fill(2);
  // The complements are all 0, so their coefficients on dimension 2 add nothing.
  for (int s = 1; s <= kMaxSymptoms; ++s) data->passage.SetCoefficient(2 * s, 2, 50);
  data->passage.SetCoefficient(1, 1, 1);
  const ProfileVector v = MakeProfileVector(all, data->passage);
  EXPECT_EQ(v.N(), 30);  // capped
  EXPECT_EQ(v.words[1], 10000);
  EXPECT_EQ(v.words[2], 0);
}

TEST(ProfileVector, EqualComponentsGiveTheZeroVector) {
  auto data = test::EmptyRemedyData();
  for (int k = 1; k <= 38; ++k) data->passage.SetCoefficient(1, k, 5);
  const ProfileVector v = MakeProfileVector(Answers({{1, 3}}), data->passage);
  EXPECT_EQ(v.N(), 1);
  for (int k = 1; k <= 38; ++k) EXPECT_EQ(v.words[k], 0);
}

TEST(ProfileVector, LargeSumsDoNotWrap) {
  struct Case {
    int grade;        // every symptom answered alternately grade and 0
    int coefficient;  // on dimension 1 for every feature, divisor 1
    int16_t want1, wantOther;
  } cases[] = {
      {9, 127, 9868, -267},     // sums beyond 32 bits
      {127, -128, -9868, 267},  // a sum of squares beyond 64 bits
  };
  for (const Case& c : cases) {
    auto data = test::EmptyRemedyData();
    for (int j = 1; j <= kFeatureCount; ++j) {
      data->passage.SetDivisor(j, 1);
      data->passage.SetCoefficient(j, 1, static_cast<int8_t>(c.coefficient));
    }
    CaseProfile p;
    for (int s = 1; s <= kMaxSymptoms; ++s) p[s] = static_cast<uint8_t>(s % 2 ? c.grade : 0);
    const ProfileVector v = MakeProfileVector(p, data->passage);
    EXPECT_EQ(v.words[1], c.want1) << c.grade;
    for (int k = 2; k <= 38; ++k) EXPECT_EQ(v.words[k], c.wantOther) << c.grade;
  }
}

}  // namespace
}  // namespace lisdor
