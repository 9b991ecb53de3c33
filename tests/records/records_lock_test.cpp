#include "records/records_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/cp850.h"
#include "platform/file_lock.h"
#include "records/dossier_file.h"
#include "records_fixture.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

using test::FileExists;
using test::ReadFile;
using test::WriteFile;

class ProgramRecordsTest : public ::testing::Test {
 protected:
  ProgramRecordsTest() : saved_(TheRecordHooks()) { TheRecordHooks() = log_.Hooks(); }
  ~ProgramRecordsTest() override {
    FreeDossierFile();
    TheRecordHooks() = saved_;
  }
  test::TempFolder folder_;
  test::MessageLog log_;
  RecordHooks saved_;
};

// The program's records are unavailable: even a flush writes nothing, and the records file
// is as it was, with no backup or new file beside it.
void ExpectRecordsUnavailable(const std::string& records) {
  const DossierFile& f = TheDossiers();
  ASSERT_TRUE(f.image);
  EXPECT_FALSE(f.recordsAvailable);
  EXPECT_EQ(FlushDossierFile(), 0);
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == records);
  EXPECT_FALSE(FileExists("Dossiers.Bak"));
  EXPECT_FALSE(FileExists("Dossiers.New"));
}

// While another program holds the records of the folder, they are unavailable here: one
// message, and not a byte written to any records file.
TEST_F(ProgramRecordsTest, HeldByAnotherProgram) {
  const std::string three = test::ImageBytes(test::MakeImage({{"ARNAUD"}, {"DUPONT"}, {"MARTIN"}}));
  WriteFile("Dossiers.Lsr", three);
  FileLock other;  // a handle of its own conflicts as another process does
  ASSERT_EQ(other.Take(kRecordsLockName, 0600), 0);

  EXPECT_EQ(OpenDossierFile(), kRecordsLockHeld);
  EXPECT_EQ(log_.messages, std::vector<RecordMessage>{RecordsLockedMessage()});
  ExpectRecordsUnavailable(three);
}

// A lock that cannot be taken is no lock: whatever stands under its name, the records stay
// unavailable with a message naming the lock file and what is wrong, and nothing is written.
TEST_F(ProgramRecordsTest, ALockFileThatCannotBeOpenedLeavesTheRecordsUnavailable) {
  struct Case {
    const char* label;
    std::function<void()> plant;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [] { mkdir("Dossiers.Lck", 0700); }, "c'est un dossier"},
      {"a named pipe", [] { mkfifo("Dossiers.Lck", 0600); }, "ce n'est pas un fichier ordinaire"},
  };
  const std::string three = test::ImageBytes(test::MakeImage({{"ARNAUD"}, {"DUPONT"}, {"MARTIN"}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    WriteFile("Dossiers.Lsr", three);
    c.plant();
    log_.messages.clear();
    EXPECT_NE(OpenDossierFile(), 0);
    EXPECT_EQ(log_.messages, std::vector<RecordMessage>{
                                 LockRefusedMessage("Dossiers.Lck", Utf8ToCp850(c.reason))});
    const DossierFile& f = TheDossiers();
    ASSERT_TRUE(f.image);
    EXPECT_FALSE(f.recordsAvailable);
    EXPECT_EQ(FlushDossierFile(), 0);
    EXPECT_TRUE(ReadFile("Dossiers.Lsr") == three);
    EXPECT_FALSE(FileExists("Dossiers.Bak"));
    EXPECT_FALSE(FileExists("Dossiers.New"));
    FreeDossierFile();
  }
}

// A lock file the user may not open (mode 000, another user's): the same, with the reason.
// Run as root, the program is another user in a child process, since root opens anything.
TEST_F(ProgramRecordsTest, ALockFileTheUserMayNotOpenLeavesTheRecordsUnavailable) {
  const std::string one = test::ImageBytes(test::MakeImage({{"ARNAUD"}}));
  WriteFile("Dossiers.Lsr", one);
  WriteFile("Dossiers.Lck", "");
  ASSERT_EQ(chmod("Dossiers.Lck", 0), 0);
  ASSERT_EQ(chmod(".", 0777), 0);
  ASSERT_EQ(chmod("Dossiers.Lsr", 0666), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    const int opened = OpenDossierFile();
    const bool told = log_.messages == std::vector<RecordMessage>{LockRefusedMessage(
                                           "Dossiers.Lck", Utf8ToCp850("l'accès en est refusé"))};
    _exit(opened != 0 && told && !TheDossiers().recordsAvailable ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == one);
  EXPECT_FALSE(FileExists("Dossiers.Bak"));
  EXPECT_FALSE(FileExists("Dossiers.New"));
}

// The program's records hold the lock until they are released; then another may take it.
TEST_F(ProgramRecordsTest, HeldFromOpeningToRelease) {
  ASSERT_EQ(OpenDossierFile(), 0);
  EXPECT_TRUE(log_.messages.empty());
  EXPECT_TRUE(TheDossiers().recordsAvailable);
  FileLock other;
  EXPECT_EQ(other.Take(kRecordsLockName, 0600), kFileLockHeld);
  FreeDossierFile();
  EXPECT_EQ(other.Take(kRecordsLockName, 0600), 0);
}

}  // namespace
}  // namespace lisdor
