/*
 * Checks how answers pass between their text form, one character per symptom, and the numeric
 * profile. ProfileToText writes the text and clears profileModified; TextToProfile reads it back
 * and sets the flag on a difference. GetCaseProfile hands out the answers with a count limited by
 * the shared questionnaire, so a test that calls it sets the symptom count first.
 */
#include "questionnaire/case_state.h"

#include <gtest/gtest.h>

namespace lisdor {
namespace {

Questionnaire& WithSymptoms(int count) {
  Questionnaire& q = TheQuestionnaire();
  q.symptomCount = static_cast<uint16_t>(count);
  return q;
}

TEST(CaseState, GetCaseProfileCountsUpToTheLastAnswer) {
  const Questionnaire& q = WithSymptoms(48);
  CaseState c;
  PatientName name;
  CaseProfile answers;
  int16_t count = -1;

  GetCaseProfile(c, q, name, answers, count);
  EXPECT_EQ(count, 1);  // no answer at all: never 0
  EXPECT_EQ(name, EmptyPatientName());

  c.text[10] = '0';
  c.text[3] = '4';
  GetCaseProfile(c, q, name, answers, count);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(answers[10], 0);
  EXPECT_EQ(answers[3], 4);
  // The new case's profile had no answers yet, so the two typed into the text are a change.
  EXPECT_TRUE(c.profileModified);

  c.nav.currentSymptom = 7;
  GetCaseProfile(c, q, name, answers, count);
  EXPECT_EQ(count, 7);  // the symptom shown wins
}

TEST(CaseState, ProfileModifiedAfterARoundTrip) {
  CaseState c;
  c.profile[5] = 3;
  ProfileToText(c);
  EXPECT_EQ(c.text[5], '3');
  EXPECT_EQ(c.text[6], '-');
  TextToProfile(c);
  EXPECT_FALSE(c.profileModified);

  c.text[6] = '0';  // grade 0 differs from not answered
  TextToProfile(c);
  EXPECT_TRUE(c.profileModified);
  EXPECT_EQ(c.profile[6], 0);

  // Text and profile agree by now, yet a call that finds no difference must not clear the flag.
  TextToProfile(c);
  EXPECT_TRUE(c.profileModified);  // only ProfileToText clears it
  ProfileToText(c);
  EXPECT_FALSE(c.profileModified);
}

TEST(CaseState, SymptomsAboveTheQuestionnaireAreCarried) {
  const Questionnaire& q = WithSymptoms(48);
  CaseState c;
  // Both numbers lie above the 48 symptoms set, so they must survive the conversions without
  // entering the count.
  c.profile[270] = 9;
  c.profile[278] = 2;
  ProfileToText(c);
  EXPECT_EQ(c.text[270], '9');
  EXPECT_EQ(c.text[278], '2');
  PatientName name;
  CaseProfile answers;
  int16_t count = 0;
  GetCaseProfile(c, q, name, answers, count);
  EXPECT_EQ(answers[270], 9);
  EXPECT_EQ(answers[278], 2);
  EXPECT_FALSE(c.profileModified);
  EXPECT_EQ(count, 1);  // counting stops at the questionnaire's last symptom
}

}  // namespace
}  // namespace lisdor
