/*
 * Exercises files of fixed-size records on a real folder, together with the helpers that resolve,
 * rename, erase and date files by name. Operations answer with DOS-style result codes, 0 for
 * success, so the tests compare codes first and then look at the disk to see what was or was not
 * changed. Faults armed through InjectFault are shared by the whole process and wait for the next
 * operation of their kind, so arming must come just before the call under test.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>

#include "platform/dos_result.h"
#include "platform/dos_time.h"
#include "platform/fault_injection.h"
#include "platform/file_names.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

using test::FileExists;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// An armed fault outlives the test that set it, for instance when an ASSERT returns early. The
// destructor disarms it, or an operation in a later test would fail for no visible reason.
class RecordFileTest : public ::testing::Test {
 protected:
  ~RecordFileTest() override { ClearFaults(); }
  TempFolder folder_;
};

TEST(DosResult, ErrnoMapping) {
  EXPECT_EQ(DosResultFromErrno(0), 0);
  EXPECT_EQ(DosResultFromErrno(ENOENT), 2);
  EXPECT_EQ(DosResultFromErrno(EACCES), 5);
  EXPECT_EQ(DosResultFromErrno(EPERM), 5);
  EXPECT_EQ(DosResultFromErrno(EROFS), 19);
  EXPECT_EQ(DosResultFromErrno(ENOSPC), 101);
  EXPECT_EQ(DosResultFromErrno(EDQUOT), 101);
  EXPECT_EQ(DosResultFromErrno(EFBIG), 101);
  // An errno without a code of its own becomes 150 plus its value: EIO, 5 on Linux, gives 155. The
  // sum is held at 255, as 1000 would otherwise give 1150.
  EXPECT_EQ(DosResultFromErrno(EIO), 150 + EIO);
  EXPECT_EQ(DosResultFromErrno(1000), 255);
}

TEST_F(RecordFileTest, WritesAndReadsRecords) {
  RecordFile f;
  ASSERT_EQ(f.Rewrite("data.bin", 4, 0600), 0);
  // The count is in records, not bytes: two records of 4 bytes take all eight letters.
  EXPECT_EQ(f.Write("abcdefgh", 2), 0);
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(ReadFile("data.bin"), "abcdefgh");
  struct stat st {};
  ASSERT_EQ(stat("data.bin", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  ASSERT_EQ(f.Reset("DATA.BIN", 4), 0);
  char buf[8] = {};
  EXPECT_EQ(f.Read(buf, 2), 0);
  EXPECT_EQ(std::string(buf, 8), "abcdefgh");
  EXPECT_EQ(f.Close(), 0);
  // Closing twice is reported and does no harm; the first Close has already given up the handle.
  EXPECT_EQ(f.Close(), kDosFileNotOpen);
}

TEST_F(RecordFileTest, ResultCodes) {
  RecordFile f;
  EXPECT_EQ(f.Reset("missing.dat", 1), kDosFileNotFound);
  EXPECT_EQ(f.ResetRead("missing.dat", 1), kDosFileNotFound);
  char c = 0;
  EXPECT_EQ(f.Read(&c), kDosFileNotOpen);
  EXPECT_EQ(f.Write(&c), kDosFileNotOpen);

  // The owner write bit off counts as read-only, also for root.
  WriteFile("ro.dat", "12345");
  chmod("ro.dat", 0444);
  EXPECT_TRUE(IsReadOnly("RO.DAT"));
  EXPECT_EQ(f.Reset("ro.dat", 1), kDosAccessDenied);
  EXPECT_EQ(f.Rewrite("ro.dat", 1), kDosAccessDenied);
  // The refusal must come before any truncation, so the old content is still whole.
  EXPECT_EQ(ReadFile("ro.dat"), "12345");
  EXPECT_EQ(f.ResetRead("ro.dat", 1), kDosOk);
  f.Close();

  // Names that leave the current folder are refused.
  for (const char* name : {"../x", "sub/x", ".", "..", ""}) {
    EXPECT_EQ(f.Rewrite(name, 1), kDosAccessDenied) << name;
    EXPECT_EQ(f.Reset(name, 1), kDosAccessDenied) << name;
    EXPECT_EQ(EraseFile(name), kDosAccessDenied) << name;
  }
  mkdir("folder", 0700);
  EXPECT_EQ(f.ResetRead("folder", 1), kDosAccessDenied);
}

// A link planted where a file is created or rewritten is replaced by the file: its target is
// never written, whether it exists or not, and reading through a link stays allowed.
TEST_F(RecordFileTest, RewriteNeverFollowsALink) {
  mkdir("outside", 0700);
  WriteFile("outside/kept.txt", "precious");
  // The target of this link does not exist. An ordinary creating open would follow the link and
  // make outside/planted.
  ASSERT_EQ(symlink("outside/planted", "dangling.dat"), 0);
  ASSERT_EQ(symlink("outside/kept.txt", "existing.dat"), 0);
  for (const char* name : {"dangling.dat", "existing.dat"}) {
    SCOPED_TRACE(name);
    RecordFile f;
    ASSERT_EQ(f.Rewrite(name, 3, 0600), 0);
    ASSERT_EQ(f.Write("new"), 0);
    ASSERT_EQ(f.Close(), 0);
    struct stat st {};
    // lstat looks at the name itself; stat would follow a link left in place and wrongly report a
    // regular file.
    ASSERT_EQ(lstat(name, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(name), "new");
  }
  EXPECT_FALSE(FileExists("outside/planted"));
  EXPECT_EQ(ReadFile("outside/kept.txt"), "precious");

  ASSERT_EQ(symlink("outside/kept.txt", "data.lnk"), 0);
  RecordFile r;
  ASSERT_EQ(r.ResetRead("data.lnk", 8), 0);
  char buf[8] = {};
  EXPECT_EQ(r.Read(buf), 0);
  EXPECT_EQ(std::string(buf, 8), "precious");

  // A named pipe is no file to write: refused at once, not waited on.
  ASSERT_EQ(mkfifo("pipe.dat", 0600), 0);
  RecordFile p;
  EXPECT_EQ(p.Rewrite("pipe.dat", 1), kDosAccessDenied);
}

// A named pipe, a device or a folder under a data file's name is refused at once by every
// way of opening it (a pipe would hold the program until a writer comes), and is left as it is.
TEST_F(RecordFileTest, APipeOrADeviceIsRefusedAtOnceByEveryOpening) {
  ASSERT_EQ(mkfifo("Pipe.Dta", 0600), 0);
  // The device is reached through a link, so the kind of file has to be judged on the link's
  // target. /dev/zero never ends, so a reader that accepted it would find no end of file.
  ASSERT_EQ(symlink("/dev/zero", "Device.Dta"), 0);
  ASSERT_EQ(mkdir("Folder.Dta", 0700), 0);
  for (const char* name : {"Pipe.Dta", "Device.Dta", "Folder.Dta"}) {
    RecordFile file;
    EXPECT_EQ(file.Reset(name, 20), kDosAccessDenied) << name;
    EXPECT_EQ(file.ResetRead(name, 20), kDosAccessDenied) << name;
    TextReader text;
    EXPECT_EQ(text.Open(name), kDosAccessDenied) << name;
    EXPECT_FALSE(file.IsOpen());
  }
  RecordFile file;
  EXPECT_EQ(file.Rewrite("Pipe.Dta", 20), kDosAccessDenied);
  EXPECT_EQ(file.Rewrite("Folder.Dta", 20), kDosAccessDenied);
  struct stat st {};
  ASSERT_EQ(lstat("Pipe.Dta", &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(RecordFileTest, ShortReadKeepsTheRestOfTheBuffer) {
  WriteFile("short.dat", "abc");
  RecordFile f;
  ASSERT_EQ(f.ResetRead("short.dat", 5), 0);
  char buf[6] = "zzzzz";
  // The odd starting value shows that Read sets the count even when it fails. The count is in
  // bytes: a 5-byte record from a 3-byte file gives 3, and the last two bytes of the buffer keep
  // their z.
  size_t got = 99;
  EXPECT_EQ(f.Read(buf, 1, &got), kDosReadPastEnd);
  EXPECT_EQ(got, 3u);
  EXPECT_EQ(std::string(buf), "abczz");
  EXPECT_EQ(f.Read(buf, 1, &got), kDosReadPastEnd);
  EXPECT_EQ(got, 0u);
}

TEST_F(RecordFileTest, InjectedFaultsDoNothing) {
  RecordFile f;
  // The last argument is the number of writes let through first. With 1, "ab" is written, "cd"
  // fails without leaving a byte, and "ef" follows directly after "ab".
  InjectFault(FileOp::Write, kDosDiskFull, 1);
  ASSERT_EQ(f.Rewrite("full.dat", 1), 0);
  EXPECT_EQ(f.Write("ab", 2), 0);
  EXPECT_EQ(f.Write("cd", 2), kDosDiskFull);
  EXPECT_EQ(f.Write("ef", 2), 0);  // the fault is used up
  EXPECT_EQ(f.Close(), 0);
  EXPECT_EQ(ReadFile("full.dat"), "abef");

  struct Case {
    FileOp op;
    int code;
  };
  const Case cases[] = {{FileOp::Open, 5},   {FileOp::Create, 19}, {FileOp::Read, 154},
                        {FileOp::Sync, 101}, {FileOp::Close, 101}, {FileOp::Rename, 5},
                        {FileOp::Erase, 5}};
  for (const Case& c : cases) {
    WriteFile("a.dat", "xy");
    InjectFault(c.op, c.code);
    char buf[2] = {};
    int rc = 0;
    switch (c.op) {
      case FileOp::Open:
        rc = f.Reset("a.dat", 1);
        EXPECT_FALSE(f.IsOpen());
        break;
      case FileOp::Create:
        rc = f.Rewrite("a.dat", 1);
        // The fault strikes before the existing file is emptied, so a failed creation loses no
        // data.
        EXPECT_EQ(ReadFile("a.dat"), "xy");
        break;
      case FileOp::Read:
        ASSERT_EQ(f.Reset("a.dat", 1), 0);
        rc = f.Read(buf, 2);
        EXPECT_EQ(buf[0], 0);
        f.Close();
        break;
      case FileOp::Sync:
        // Only a written file is flushed: reading and closing leaves the fault armed.
        ASSERT_EQ(f.Reset("a.dat", 1), 0);
        EXPECT_EQ(f.Close(), 0);
        ASSERT_EQ(f.Rewrite("a.dat", 1), 0);
        ASSERT_EQ(f.Write("z", 1), 0);
        rc = f.Close();
        // A Close that reports an error still leaves the file closed. The same f is opened again
        // by the next case, which depends on this.
        EXPECT_FALSE(f.IsOpen());
        break;
      case FileOp::Close:
        ASSERT_EQ(f.Reset("a.dat", 1), 0);
        rc = f.Close();
        EXPECT_FALSE(f.IsOpen());
        break;
      case FileOp::Rename:
        rc = RenameFile("a.dat", "b.dat");
        EXPECT_TRUE(FileExists("a.dat"));
        break;
      case FileOp::Erase:
        rc = EraseFile("a.dat");
        EXPECT_TRUE(FileExists("a.dat"));
        break;
      case FileOp::Write:
        break;
    }
    EXPECT_EQ(rc, c.code) << static_cast<int>(c.op);
  }
  // A fault of another kind is not taken.
  InjectFault(FileOp::Erase, 5);
  // The armed Erase fault lets the rename pass and stays armed for the erase that follows.
  EXPECT_EQ(RenameFile("a.dat", "b.dat"), 0);
  EXPECT_EQ(EraseFile("b.dat"), 5);
}

TEST_F(RecordFileTest, NamesWithoutRegardToCase) {
  WriteFile("QUEST-FR.TXT", "q");
  EXPECT_EQ(ResolveName("QUEST-fr.Txt"), "QUEST-FR.TXT");
  // Without a match the name comes back as given, so a new file takes the caller's spelling.
  EXPECT_EQ(ResolveName("new.Txt"), "new.Txt");
  RecordFile f;
  EXPECT_EQ(f.ResetRead("QUEST-fr.Txt", 1), 0);
  f.Close();

  // Rename replaces the target whatever its spelling; erase finds the file too.
  WriteFile("Dossiers.Lsr", "old");
  WriteFile("dossiers.tmp", "new");
  // On a case-sensitive file system a plain rename to this spelling would leave the old
  // Dossiers.Lsr beside the new file. The target is therefore looked up without regard to case, as
  // the source is.
  EXPECT_EQ(RenameFile("DOSSIERS.TMP", "DOSSIERS.LSR"), 0);
  EXPECT_EQ(ReadFile("Dossiers.Lsr"), "new");
  EXPECT_FALSE(FileExists("dossiers.tmp"));
  EXPECT_EQ(RenameFile("none", "other"), kDosFileNotFound);
  EXPECT_EQ(EraseFile("dossiers.LSR"), 0);
  EXPECT_FALSE(FileExists("Dossiers.Lsr"));
  EXPECT_EQ(EraseFile("dossiers.LSR"), kDosFileNotFound);
  EXPECT_FALSE(IsReadOnly("none"));
}

TEST_F(RecordFileTest, StampsInLocalTime) {
  WriteFile("s.dat", "s");
  std::tm local{};
  local.tm_year = 91;
  local.tm_mon = 2;
  local.tm_mday = 5;
  local.tm_hour = 9;
  local.tm_min = 7;
  local.tm_sec = 30;
  // A negative value lets mktime work out whether summer time applied on that date; a wrong fixed
  // value could shift the hour by one.
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  utimbuf times{when, when};
  ASSERT_EQ(utime("s.dat", &times), 0);

  const DateTime t = UnpackDosStamp(FileStamp("S.DAT"));
  EXPECT_EQ(t.year, 1991);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 5);
  EXPECT_EQ(t.hour, 9);
  EXPECT_EQ(t.minute, 7);
  EXPECT_EQ(t.second, 30);

  RecordFile f;
  ASSERT_EQ(f.ResetRead("s.dat", 1), 0);
  uint32_t stamp = 0;
  EXPECT_EQ(f.GetStamp(stamp), 0);
  EXPECT_EQ(stamp, FileStamp("s.dat"));
  // Zero can stand for a missing file because no packed date equals it: even 1 January 1980 has
  // month 1 and day 1, which gives 0x00210000.
  EXPECT_EQ(FileStamp("missing"), 0u);

  // Files from before 1980 take the first moment of the stamp.
  utimbuf old{0, 0};
  ASSERT_EQ(utime("s.dat", &old), 0);
  EXPECT_EQ(UnpackDosStamp(FileStamp("s.dat")).year, 1980);
}

}  // namespace
}  // namespace lisdor
