#include "analysis/comparison.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "analysis/random_cases.h"
#include "tables_fixture.h"

namespace lisdor {
namespace {

ProfileVector Vec(int n, std::initializer_list<int16_t> components) {
  ProfileVector v;
  v.words[0] = static_cast<int16_t>(n);
  int k = 1;
  for (int16_t c : components) v.words[k++] = c;
  return v;
}

TEST(ScoreIndex, FollowsTheCorrelationAndTheUsableAnswers) {
  const ProfileVector unit = Vec(30, {10000});
  struct Case {
    int patientN, remedyN;
    ProfileVector remedy;
    int want;
  } cases[] = {
      {30, 30, Vec(30, {10000}), 46},  // r = 1 taken as 0.9999: round(22 * 9.9034) capped
      {11, 11, Vec(11, {10000}), 46},  // k = 5: round(5 * 9.9034) = 50, capped
      {10, 30, Vec(30, {10000}), 0},   // fewer than 11 usable answers
      {30, 10, Vec(10, {10000}), 0},    {11, 30, Vec(30, {1000}), 0},  // r exactly 0.1
      {11, 30, Vec(30, {1001}), 1},      // r = 0.1001: round(5 * 0.2009)
      {11, 30, Vec(30, {5000}), 5},      // r = 0.5: round(5 * ln 3) = round(5.49)
      {30, 30, Vec(30, {-10000}), 0},    // opposite
      {30, 30, Vec(30, {0, 10000}), 0},  // orthogonal
  };
  for (const Case& c : cases) {
    ProfileVector p = unit;
    p.words[0] = static_cast<int16_t>(c.patientN);
    EXPECT_EQ(ScoreIndex(p, c.remedy), c.want) << c.patientN << " " << c.remedy.words[1];
  }
}

TEST(ScoreIndex, RoundsTheFactorBeforeTheProduct) {
  // m = 15: k = round(5 * sqrt(5)) = round(11.18) = 11; r = 0.6: ln 4 = 1.3863 -> 15.25.
  EXPECT_EQ(ScoreIndex(Vec(15, {10000}), Vec(15, {6000})), 15);
}

TEST(SelectTenBest, EqualScoresKeepTheOrderOfTheSwaps) {
  std::vector<uint8_t> z(12, 0);
  z[0] = 1;  // remedy 1
  z[1] = 1;  // remedy 2
  z[2] = 2;  // remedy 3: swapped to the front, remedy 1 goes behind remedy 2
  const auto best = SelectTenBest(z);
  const std::array<int, 10> want = {3, 2, 1, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(best, want);
}

TEST(SelectTenBest, AllEqualGivesTheFirstTen) {
  std::vector<uint8_t> z(398, 7);
  const std::array<int, 10> want = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(SelectTenBest(z), want);
}

TEST(SelectTenBest, ManyTiesGiveWhatTheSelectionBySwapsGives) {
  test::WithEveryKernel([](DotKernel kernel) {
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
      std::vector<uint8_t> z(398);
      for (uint8_t& v : z) v = static_cast<uint8_t>(random() % (round % 2 ? 4 : 47));
      EXPECT_EQ(SelectTenBest(z), test::SelectBySwaps(z))
          << DotKernelName(kernel) << " round " << round;
    }
  });
}

// Few remedies above 0 among zeros (the selection works on the first ten places and the later
// ones above 0): fewer than ten of them, ten to 32 (which the selection takes in order of score
// when no first-ten place scores as much as the tenth best), about as many as the listed places
// that fit in one word (64 with the first ten) or more, with few distinct scores so that the
// first ten places and the places around the tenth best score tie.
TEST(SelectTenBest, FewScoresAboveZeroGiveWhatTheSelectionBySwapsGives) {
  test::WithEveryKernel([](DotKernel kernel) {
    std::mt19937 random(11);
    for (int above : {0, 1, 5, 9, 10, 11, 20, 32, 33, 40, 53, 54, 55, 56, 90}) {
      for (int distinct : {1, 2, 3, 46}) {
        for (int round = 0; round < 40; ++round) {
          std::vector<uint8_t> z(398, 0);
          // In odd rounds the first ten places all score, so that they tie among themselves;
          // in every fourth round one of them scores, so that it may tie the tenth best.
          if (round % 2 != 0) {
            for (int i = 0; i < 10; ++i) z[i] = static_cast<uint8_t>(1 + random() % distinct);
          } else if (round % 4 == 0) {
            z[random() % 10] = static_cast<uint8_t>(1 + random() % distinct);
          }
          for (int i = 0; i < above; ++i) {
            z[10 + random() % 388] = static_cast<uint8_t>(1 + random() % distinct);
          }
          ASSERT_EQ(SelectTenBest(z), test::SelectBySwaps(z))
              << DotKernelName(kernel) << ": " << above << " above 0, " << distinct
              << " scores, round " << round;
        }
      }
    }
  });
}

TEST(CompareProfile, NothingAnsweredGivesTenAtFiftyPercent) {
  auto data = test::DiagonalRemedyData();
  const RemedyMatches m = CompareProfile(CaseProfile{}, *data);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(m[i].remedy, i + 1);
    EXPECT_EQ(m[i].z, 0);
    EXPECT_DOUBLE_EQ(m[i].chance, 50);
  }
}

TEST(CompareProfile, TheRemedyWithTheSameProfileComesFirst) {
  auto data = test::DiagonalRemedyData();
  CaseProfile patient;
  for (int s = 1; s <= 30; ++s) patient[s] = static_cast<uint8_t>(s % 9);
  // Remedy 200 has exactly the patient's profile, remedy 7 a close one with fewer answers
  // (m = 12 gives k = 7, so its score stays below the cap).
  data->remedies.SetVector(200, MakeProfileVector(patient, data->passage));
  CaseProfile close = patient;
  close[3] = 8;
  ProfileVector closeVector = MakeProfileVector(close, data->passage);
  closeVector.words[0] = 12;
  data->remedies.SetVector(7, closeVector);
  const CaseProfile before = patient;
  const RemedyMatches m = CompareProfile(patient, *data);
  EXPECT_EQ(patient, before);
  EXPECT_EQ(m[0].remedy, 200);
  EXPECT_EQ(m[0].z, 46);
  EXPECT_NEAR(m[0].chance, 0.0001, 1e-9);
  EXPECT_EQ(m[1].remedy, 7);
  EXPECT_GT(m[1].z, 0);
  EXPECT_LT(m[1].z, 46);
  EXPECT_DOUBLE_EQ(m[1].chance, data->chance[m[1].z]);
  // The others have no profile: z = 0, in the order the swaps leave them.
  EXPECT_EQ(m[2].remedy, 3);
  EXPECT_EQ(m[2].z, 0);
}

TEST(CompareProfile, TheRulesWorkOnACopy) {
  auto data = test::DiagonalRemedyData();
  // Ten answered symptoms: too few. The pair (1, 2) makes symptom 1 answered (0) on the copy,
  // which gives the eleventh usable answer.
  CaseProfile patient;
  for (int s : {2, 7, 8, 9, 12, 13, 14, 17, 18, 19}) patient[s] = static_cast<uint8_t>(s % 7 + 1);
  CaseProfile ruled = patient;
  ruled[1] = 0;
  ProfileVector v = MakeProfileVector(ruled, data->passage);
  v.words[0] = 30;
  data->remedies.SetVector(9, v);
  EXPECT_EQ(MakeProfileVector(patient, data->passage).N(), 10);
  const RemedyMatches m = CompareProfile(patient, *data);
  EXPECT_EQ(patient[1], kNotAnswered);
  EXPECT_EQ(m[0].remedy, 9);
  EXPECT_EQ(m[0].z, 46);
}

}  // namespace
}  // namespace lisdor
