/*
 * Exercises OpenMmhFile on a missing file, on files it refuses and on a valid one, then reads the
 * valid one back through GetMmhRecord and RestoreMmhWorking. Each test sets up its TempFolder
 * first, since MMH.Lsr is named without a path. The last test opens the shared object from TheMmh,
 * because the reading functions take no file argument, and ends with FreeMmhFile to release the
 * image.
 */
#include "records/mmh_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/cp850.h"
#include "records/records_disk.h"
#include "records_fixture.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

TEST(OpenMmhFile, MissingFileGivesAnEmptyListAndWritesNothing) {
  test::TempFolder folder;
  test::MessageLog log;
  MmhFile f;
  EXPECT_EQ(OpenMmhFile(f, log.Hooks()), 0);
  EXPECT_TRUE(f.recordsAvailable);
  EXPECT_EQ(f.Count(), 0);
  EXPECT_TRUE(log.messages.empty());
  EXPECT_FALSE(test::FileExists("MMH.Lsr"));
  EXPECT_EQ(MmhFileStamp(), 0u);
}

TEST(OpenMmhFile, RefusedFiles) {
  struct Case {
    std::string label;
    std::string bytes;
    bool readOnly;
    RecordMessage message;
  } cases[] = {
      {"read-only", test::ImageBytes(test::MakeImage({{"ACONIT"}})), true,
       CannotManageMessage(Utf8ToCp850("Le fichier MMH.Lsr est protégé en écriture."), "MMH.Lsr")},
      {"older layout", test::Image17Bytes({{"ACONIT"}}), false, MmhUnknownOriginMessage()},
      {"bad last name", test::ImageBytes(test::MakeImage({{"ACONIT"}, {".X"}})), false,
       InternalErrorMessage()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    test::WriteFile("MMH.Lsr", c.bytes);
    if (c.readOnly) chmod("MMH.Lsr", 0444);
    test::MessageLog log;
    MmhFile f;
    EXPECT_NE(OpenMmhFile(f, log.Hooks()), 0);
    EXPECT_FALSE(f.recordsAvailable);
    EXPECT_EQ(log.messages, std::vector<RecordMessage>{c.message});
    // A refused file must stay byte for byte as it was. Comparing inside EXPECT_TRUE keeps a
    // failure from printing two whole images.
    EXPECT_TRUE(test::ReadFile("MMH.Lsr") == c.bytes);
  }
}

TEST(OpenMmhFile, RecordsAndWorkingCaseAreRead) {
  test::TempFolder folder;
  DossierImage image = test::MakeImage({{"ACONIT", 0, {3, 15, 9}}, {"BELLADONNA"}});
  image.SetName(0, test::Name("NUX"));
  image.SetStamp(0, 7);
  ASSERT_EQ(WriteImageFile(image, "MMH.Lsr"), 0);
  MmhFile& f = TheMmh();
  ASSERT_EQ(OpenMmhFile(f, {}), 0);
  EXPECT_NE(MmhFileStamp(), 0u);
  // The index holds the position of a letter's first record: BELLADONNA is the second.
  EXPECT_EQ(f.letters['B' - 'A'], 2);

  PatientName name;
  CaseProfile answers;
  GetMmhRecord(1, name, answers);
  EXPECT_EQ(std::string(name.begin(), name.end()), "ACONIT..............");
  EXPECT_EQ(answers[1], 3);
  EXPECT_EQ(answers[2], kNotAnswered);
  EXPECT_EQ(answers[3], 9);
  // Position 3 is past the two stored records and yields an empty name and an unanswered profile.
  GetMmhRecord(3, name, answers);
  EXPECT_EQ(name, EmptyPatientName());
  EXPECT_EQ(answers, CaseProfile());

  int16_t position = 0;
  EXPECT_TRUE(RestoreMmhWorking(name, answers, position));
  // The working case's stamp, set to 7 above, comes back as its position.
  EXPECT_EQ(position, 7);
  EXPECT_EQ(std::string(name.begin(), name.end()), "NUX.................");
  FreeMmhFile();
  EXPECT_FALSE(f.image);
}

}  // namespace
}  // namespace lisdor
