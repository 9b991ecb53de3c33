#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace lisdor {
namespace {

using test::FileExists;
using test::TempFolder;
using test::WriteFile;

// Two handles of one process conflict as two processes do, so one process shows the rule.
TEST(FileLock, OneHolderAtATime) {
  TempFolder folder;
  FileLock first;
  FileLock second;
  ASSERT_EQ(first.Take("Lock.Lck", 0600), 0);
  EXPECT_TRUE(first.Held());
  struct stat st {};
  ASSERT_EQ(stat("Lock.Lck", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(second.Take("LOCK.LCK", 0600), kFileLockHeld);
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_EQ(second.Take("Lock.Lck", 0600), 0);
  // Taking again what one holds gives it back first, so it does not lock itself out.
  EXPECT_EQ(second.Take("Lock.Lck", 0600), 0);
  // The file stays; its existence alone locks nothing.
  second.Release();
  EXPECT_TRUE(FileExists("Lock.Lck"));
  EXPECT_EQ(first.Take("Lock.Lck", 0600), 0);
}

TEST(FileLock, ReleasedWhenTheHolderDies) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileLock lock;
    const char taken = lock.Take("Lock.Lck", 0600) == 0 ? 'y' : 'n';
    if (write(ready[1], &taken, 1) != 1) _exit(2);
    pause();
    _exit(0);
  }
  char taken = 0;
  ASSERT_EQ(read(ready[0], &taken, 1), 1);
  ASSERT_EQ(taken, 'y');
  FileLock lock;
  EXPECT_EQ(lock.Take("Lock.Lck", 0600), kFileLockHeld);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(lock.Take("Lock.Lck", 0600), 0);
}

// A lock file made read-only still serves; a link under its name is replaced, its target
// left as it was; a folder or a named pipe under its name cannot be locked, and that is
// never taken for a lock held by another.
TEST(FileLock, OddEntriesUnderTheName) {
  TempFolder folder;
  WriteFile("ro.Lck", "");
  chmod("ro.Lck", 0400);
  FileLock lock;
  EXPECT_EQ(lock.Take("ro.Lck", 0600), 0);

  ASSERT_EQ(symlink("elsewhere", "link.Lck"), 0);
  EXPECT_EQ(lock.Take("link.Lck", 0600), 0);
  struct stat st {};
  ASSERT_EQ(lstat("link.Lck", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_FALSE(FileExists("elsewhere"));

  mkdir("dir.Lck", 0700);
  ASSERT_EQ(mkfifo("fifo.Lck", 0600), 0);
  for (const char* odd : {"dir.Lck", "fifo.Lck"}) {
    const int taken = lock.Take(odd, 0600);
    EXPECT_NE(taken, 0) << odd;
    EXPECT_NE(taken, kFileLockHeld) << odd;
    EXPECT_FALSE(lock.Held()) << odd;
  }
  EXPECT_NE(lock.Take("../x.Lck", 0600), 0);
}

}  // namespace
}  // namespace lisdor
