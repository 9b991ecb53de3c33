/*
 * Checks the byte layout of the records image and the functions that read it. Values set through
 * the image's methods are compared with raw bytes, and raw answer bytes are planted to see how
 * they read back. Records lie one after another behind a 20-byte header, and record 0 serves as
 * the working record while the listed ones start at 1. The remaining tests cover name characters,
 * the letter index and the date text.
 */
#include "records/dossier_image.h"

#include <gtest/gtest.h>

#include "records/record_ops.h"
#include "records_fixture.h"

namespace lisdor {
namespace {

using test::Name;

TEST(DossierImage, LayoutOfHeaderAndRecords) {
  // 20 + 401 * 163 = 65383, so records 0 to 400 fit; the second size is exactly one record
  // shorter.
  static_assert(kImageSize == 65383);
  static_assert(kImage17Size == 65220);
  DossierImage image;
  for (size_t i = 0; i < kImageSize; ++i) ASSERT_EQ(image.bytes()[i], 0) << i;

  image.SetVersion("2.6 (00.08)");
  image.SetCount(0x0102);
  image.SetName(2, Name("DUPONT"));
  image.SetStamp(2, 0x11223344);
  const uint8_t* b = image.bytes();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b), 11), "2.6 (00.08)");
  // The count is stored low byte first, whatever the host's order.
  EXPECT_EQ(b[18], 0x02);
  EXPECT_EQ(b[19], 0x01);
  const size_t rec = 20 + 2 * 163;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + rec), 20), "DUPONT..............");
  EXPECT_EQ(b[rec + 20], 0x44);
  EXPECT_EQ(b[rec + 23], 0x11);
  // Count and stamp are signed, so negative values must survive the round trip.
  image.SetCount(-1);
  EXPECT_EQ(image.Count(), -1);
  image.SetStamp(0, -5);
  EXPECT_EQ(image.Stamp(0), -5);
}

// No grade packs to 10..14: such a nibble is damage, read as not answered and listed with
// its record and symptom; 15 is an answer left out, no damage.
TEST(DossierImage, ANibbleOfTenToFourteenIsDamageReadAsNotAnswered) {
  DossierImage image = test::MakeImage({{"ARNAUD", 0, {1}}, {"DUPONT", 0, {2, 3}}});
  uint8_t* first = image.Record(1) + kAnswersOffset;
  uint8_t* second = image.Record(2) + kAnswersOffset;
  // Symptom s sits in byte (s - 1) / 2, odd symptoms in the high nibble: 5 gives byte 2, high.
  first[2] = 0xA9;     // symptoms 5 and 6: 10, then 9
  second[0] = 0x2E;    // symptoms 1 and 2: 2, then 14
  second[138] = 0xCF;  // symptoms 277 and 278: 12, then not answered
  const CaseProfile one = image.Answers(1), two = image.Answers(2);
  EXPECT_EQ(one[5], kNotAnswered);
  EXPECT_EQ(one[6], 9);
  EXPECT_EQ(two[1], 2);
  EXPECT_EQ(two[2], kNotAnswered);
  EXPECT_EQ(two[277], kNotAnswered);
  EXPECT_EQ(DamagedAnswers(image),
            (std::vector<DamagedAnswer>{{1, 5, 10}, {2, 2, 14}, {2, 277, 12}}));
}

TEST(DossierImage, AnswersTwoPerByteUnansweredAsFifteen) {
  CaseProfile answers;
  answers[1] = 3;
  answers[2] = 9;
  answers[4] = 0;
  answers[278] = 7;
  uint8_t packed[kPackedAnswerBytes];
  PackAnswers(answers, packed);
  EXPECT_EQ(packed[0], 0x39);
  EXPECT_EQ(packed[1], 0xF0);  // 3 unanswered, 4 graded 0
  EXPECT_EQ(packed[2], 0xFF);
  EXPECT_EQ(packed[138], 0xF7);
  EXPECT_EQ(UnpackAnswers(packed), answers);
}

TEST(DossierImage, NameCharSetOfTheLastName) {
  for (char c : std::string(" #$-_09AZaz")) EXPECT_TRUE(InNameCharSet(c)) << c;
  for (char c : std::string(".@!/[`{\x82")) EXPECT_FALSE(InNameCharSet(c)) << c;
}

TEST(DossierImage, LetterIndexPointsAtFirstRecordNotBelowEachLetter) {
  // The lower-case name sorts after all capitals, so it stays last.
  DossierImage image = test::MakeImage({{"ARNAUD"}, {"DUPONT"}, {"MARTIN"}, {"martinez"}});
  LetterIndex index = BuildLetterIndex(image);
  EXPECT_EQ(index['A' - 'A'], 1);
  EXPECT_EQ(index['B' - 'A'], 2);
  EXPECT_EQ(index['D' - 'A'], 2);
  EXPECT_EQ(index['E' - 'A'], 3);
  EXPECT_EQ(index['M' - 'A'], 3);
  // Past the last name the scan stops at the count.
  EXPECT_EQ(index['N' - 'A'], 4);
  EXPECT_EQ(index['Z' - 'A'], 4);
  // With no records each letter still gives 1, never the working record 0.
  for (int16_t n : BuildLetterIndex(test::MakeImage({}))) EXPECT_EQ(n, 1);
}

// In record 0 the stamp field carries the position, valid from 1 to 278, and '@' as first
// character marks it empty.
TEST(DossierImage, WorkingRecordHoldsACaseOnlyWithNameAndPosition) {
  struct Case {
    char first;
    int32_t stamp;
    bool holds;
  } cases[] = {{'D', 1, true},    {'D', 278, true}, {'D', 0, false},
               {'D', 279, false}, {'@', 12, false}, {'D', -1, false}};
  for (const Case& c : cases) {
    DossierImage image;
    image.SetName(0, Name("DUPONT"));
    image.SetFirstNameChar(0, c.first);
    image.SetStamp(0, c.stamp);
    EXPECT_EQ(HoldsWorkingCase(image), c.holds) << c.first << " " << c.stamp;
  }
}

// Day and hour are padded with a space, month and minute with a zero; seconds are dropped, not
// rounded.
TEST(FormatRecordDate, FourteenCharactersPaddedAsTheListShowsThem) {
  EXPECT_EQ(FormatRecordDate(test::Stamp(1991, 3, 5, 9, 7)), " 5/03/91  9:07");
  EXPECT_EQ(FormatRecordDate(test::Stamp(2026, 12, 31, 23, 59, 58)), "31/12/26 23:59");
  EXPECT_EQ(FormatRecordDate(test::Stamp(2005, 1, 10, 0, 0)), "10/01/05  0:00");
}

}  // namespace
}  // namespace lisdor
