/*
 * Checks how the program picks the folder it works in and fills it with its supplied data files.
 * Each test builds a small tree, passes its paths to ChooseWorkFolder through WorkFolderPlaces,
 * and compares the result, the list of copied files and the disk. A start folder holding the
 * questionnaire is used as it is; otherwise a private folder under the user's data folder is made
 * and seeded from the installed data. Later starts refresh only what is newer there, so several
 * tests call ChooseWorkFolder once to seed and again to observe.
 */
#include "platform/work_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"

namespace lisdor {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is closed at the end of its statement and the bytes are in the
// file before the caller goes on to read it or set its time.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The mask keeps the set-id and sticky bits too, so a stray one makes a comparison with 0700 fail.
// A path that cannot be examined gives -1, which equals no mode.
int Mode(const fs::path& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

bool Empty(const fs::path& folder) {
  return fs::is_empty(folder);
}

// A temporary tree: an installed program (prefix/bin/lisdor, prefix/share/lisdor with the
// four data files), a home folder and an empty start folder.
class WorkFolderTest : public ::testing::Test {
 protected:
  WorkFolderTest() {
    fs::create_directories(prefix() / "bin");
    Write(prefix() / "bin" / "lisdor", "");
    for (const std::string_view name : kSuppliedDataFiles) {
      // Each file's content includes its own name, so a copy made under the wrong name is noticed.
      Write(installed() / std::string(name), "installed " + std::string(name));
    }
    fs::create_directories(home());
    fs::create_directories(start());
  }

  fs::path prefix() const { return dir_.path() / "usr"; }
  fs::path installed() const { return prefix() / "share" / "lisdor"; }
  fs::path home() const { return dir_.path() / "home"; }
  fs::path start() const { return dir_.path() / "start"; }
  fs::path userFolder() const { return home() / ".local" / "share" / "lisdor"; }

  // The second value, the data home, is empty here, so the user folder falls back to the one under
  // home().
  WorkFolderPlaces Places() const {
    return {start().string(), "", home().string(), (prefix() / "bin" / "lisdor").string()};
  }

  test::TempFolder dir_;
};

TEST_F(WorkFolderTest, AStartFolderHoldingTheQuestionnaireInAnyCaseIsTheOneUsed) {
  Write(start() / "quest-FR.txt", "q");
  const WorkFolder w = ChooseWorkFolder(Places());
  EXPECT_EQ(w.result, WorkFolderResult::kCurrent);
  EXPECT_EQ(w.path, start().string());
  EXPECT_TRUE(w.copied.empty());
  EXPECT_FALSE(fs::exists(home() / ".local"));  // nothing made elsewhere
}

TEST_F(WorkFolderTest, OtherwiseTheUserFolderIsMadePrivateAndSeededAndTheStartStaysEmpty) {
  const struct {
    const char* dataHome;  // relative to the temporary tree when it starts without '/'
    bool absolute;
    fs::path expected;
  } cases[] = {
      {"", false, fs::path(".local") / "share" / "lisdor"},  // unset or empty: ~/.local/share
      {"xdg", true, fs::path("xdg") / "lisdor"},
      {"xdg", false, fs::path(".local") / "share" / "lisdor"},  // relative: not a place
  };
  for (const auto& c : cases) {
    // Each case needs a fresh home: data files left by the case before would be up to date, and
    // the count of copied files would fall short.
    fs::remove_all(home());
    fs::remove_all(dir_.path() / "xdg");
    fs::create_directories(home());
    WorkFolderPlaces places = Places();
    // The third case passes the bare word "xdg". It is not an absolute path, so the expected
    // folder is the one under home(), as if nothing had been given.
    places.dataHome = c.absolute ? (dir_.path() / c.dataHome).string() : c.dataHome;
    const fs::path expected = (c.absolute ? dir_.path() : home()) / c.expected;
    const WorkFolder w = ChooseWorkFolder(places);
    ASSERT_EQ(w.result, WorkFolderResult::kUserFolder) << c.dataHome << ": " << w.error;
    EXPECT_EQ(w.path, expected.string());
    EXPECT_EQ(w.installedData, installed().string());
    EXPECT_EQ(w.copied.size(), kSuppliedDataFiles.size());
    EXPECT_EQ(Mode(expected), 0700);
    // The folders made above it are private too.
    EXPECT_EQ(Mode(expected.parent_path()), 0700);
    for (const std::string_view name : kSuppliedDataFiles) {
      EXPECT_EQ(test::ReadFile(expected / std::string(name)), "installed " + std::string(name));
    }
    EXPECT_TRUE(Empty(start()));
  }
}

TEST_F(WorkFolderTest, ANewerInstalledFileIsRefreshedAndTheRecordsAndCacheAreNotTouched) {
  ASSERT_EQ(ChooseWorkFolder(Places()).result, WorkFolderResult::kUserFolder);
  Write(userFolder() / "Dossiers.Lsr", "records");
  Write(userFolder() / "RemedVp6.Dta", "cache");
  // The user's copy of the index is spelt in another case: that copy is the one refreshed.
  fs::rename(userFolder() / "INDEX-fr.Txt", userFolder() / "index-FR.TXT");

  // Started again with nothing newer: nothing is copied.
  EXPECT_TRUE(ChooseWorkFolder(Places()).copied.empty());

  // An upgrade installs a newer questionnaire and index.
  Write(installed() / "QUEST-fr.Txt", "upgraded questionnaire");
  Write(installed() / "INDEX-fr.Txt", "upgraded index");
  // The time is set by hand, an hour after the user's copy. The files were written moments apart,
  // and their natural times might not differ enough to make one clearly newer.
  const auto later = fs::last_write_time(userFolder() / "QUEST-fr.Txt") + std::chrono::hours(1);
  fs::last_write_time(installed() / "QUEST-fr.Txt", later);
  fs::last_write_time(installed() / "INDEX-fr.Txt", later);
  const WorkFolder w = ChooseWorkFolder(Places());
  ASSERT_EQ(w.result, WorkFolderResult::kUserFolder) << w.error;
  // The list gives names as they are spelt in the user's folder, hence index-FR.TXT and not the
  // installed spelling.
  EXPECT_EQ(w.copied, (std::vector<std::string>{"QUEST-fr.Txt", "index-FR.TXT"}));
  EXPECT_EQ(test::ReadFile(userFolder() / "QUEST-fr.Txt"), "upgraded questionnaire");
  EXPECT_EQ(test::ReadFile(userFolder() / "index-FR.TXT"), "upgraded index");
  EXPECT_FALSE(fs::exists(userFolder() / "INDEX-fr.Txt"));
  EXPECT_EQ(test::ReadFile(userFolder() / "Dossiers.Lsr"), "records");
  EXPECT_EQ(test::ReadFile(userFolder() / "RemedVp6.Dta"), "cache");
  // No temporary copy is left behind, and the next start copies nothing again.
  for (const auto& e : fs::directory_iterator(userFolder())) {
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
  }
  // The installed files are dated an hour ahead, so a copy bearing merely the moment of copying
  // would still look older and be copied at every start. An empty list shows that a refreshed copy
  // counts as current.
  EXPECT_TRUE(ChooseWorkFolder(Places()).copied.empty());
}

TEST_F(WorkFolderTest, StartedInTheUserFolderItselfTheFolderIsStillRefreshed) {
  ASSERT_EQ(ChooseWorkFolder(Places()).result, WorkFolderResult::kUserFolder);
  Write(installed() / "MMH.Lsr", "upgraded");
  fs::last_write_time(installed() / "MMH.Lsr",
                      fs::last_write_time(userFolder() / "MMH.Lsr") + std::chrono::hours(1));
  WorkFolderPlaces places = Places();
  // The seeded folder holds the questionnaire, so it also meets the rule for a start folder. The
  // user folder has to win, or someone who starts there would never receive upgraded files.
  places.current = userFolder().string();
  const WorkFolder w = ChooseWorkFolder(places);
  EXPECT_EQ(w.result, WorkFolderResult::kUserFolder);
  EXPECT_EQ(w.copied, std::vector<std::string>{"MMH.Lsr"});
}

TEST_F(WorkFolderTest, WithoutAPlaceOrAFolderItCanMakeItSaysWhy) {
  WorkFolderPlaces noHome = Places();
  noHome.home = "";
  // A relative data home is no place, and the empty home leaves nothing to fall back on.
  noHome.dataHome = "relative";
  EXPECT_EQ(ChooseWorkFolder(noHome).result, WorkFolderResult::kNoHome);

  // A plain file now sits where a parent of the user folder has to be, so the folder cannot be
  // made.
  Write(home() / ".local" / "share", "a file where a folder should be");
  const WorkFolder w = ChooseWorkFolder(Places());
  EXPECT_EQ(w.result, WorkFolderResult::kFolderFault);
  EXPECT_NE(w.error.find("n'est pas un dossier"), std::string::npos) << w.error;
  EXPECT_FALSE(w.Usable());
  EXPECT_TRUE(Empty(start()));
}

// A user's folder that others may write or that another user owns is refused, naming the
// folder and what is wrong, before anything is read or written there.
TEST_F(WorkFolderTest, AUserFolderOthersMayWriteOrAnotherUserOwnsIsRefused) {
  const struct {
    const char* label;
    unsigned mode;
    uid_t owner;  // 0: the user's own
    const char* fault;
  } cases[] = {
      {"written by all", 0777, 0, "est modifiable par d'autres utilisateurs (droits 0777)"},
      {"written by the group", 0770, 0, "est modifiable par d'autres utilisateurs (droits 0770)"},
      {"another user's", 0700, 65534, "appartient à un autre utilisateur (uid 65534)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(userFolder());
    fs::create_directories(userFolder());
    Write(userFolder() / "Dossiers.Lsr", "planted");
    // The mode is set separately because the umask trims the rights of a newly made folder; chmod
    // applies 0777 or 0770 exactly.
    ASSERT_EQ(chmod(userFolder().c_str(), c.mode), 0);
    if (c.owner != 0) {
      // Skipping leaves the whole test, not just this row. The row stands last, so the two mode
      // cases have been checked by then.
      if (geteuid() != 0) GTEST_SKIP() << "giving a folder away needs root";
      ASSERT_EQ(chown(userFolder().c_str(), c.owner, static_cast<gid_t>(-1)), 0);
    }
    const WorkFolder w = ChooseWorkFolder(Places());
    EXPECT_EQ(w.result, WorkFolderResult::kUnsafeFolder);
    EXPECT_FALSE(w.Usable());
    EXPECT_NE(w.error.find("le dossier personnel « " + userFolder().string() + " » " + c.fault),
              std::string::npos)
        << w.error;
    EXPECT_TRUE(w.copied.empty());
    EXPECT_EQ(test::ReadFile(userFolder() / "Dossiers.Lsr"), "planted");
    // The planted file is still the sole entry: nothing was seeded before the refusal. The mode is
    // unchanged as well, so the folder is refused and not repaired.
    EXPECT_EQ(std::distance(fs::directory_iterator(userFolder()), fs::directory_iterator()), 1);
    EXPECT_EQ(Mode(userFolder()), static_cast<int>(c.mode));
  }
}

// A copy cut short (here by a file-size limit, in a child process) leaves no temporary file
// in the user's folder and no half file under the data file's name.
TEST_F(WorkFolderTest, ASeedingCopyThatFailsPartwayLeavesNoTemporaryFile) {
  Write(installed() / "QUEST-fr.Txt", std::string(200000, 'q'));
  // The size limit applies to a whole process, and without privileges a lowered hard limit cannot
  // be raised again. A child takes it, so the later tests can still write large files.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal kills the process at the limit. Ignored, it turns the oversized write
    // into an error that the copying code can handle: the 200000-byte questionnaire stops at
    // 50000.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{50000, 50000};
    setrlimit(RLIMIT_FSIZE, &limit);
    const WorkFolder w = ChooseWorkFolder(Places());
    // _exit skips the destructors, so the child does not tear down the fixture whose tree the
    // parent still has to inspect. The status carries the verdict: 0 for a folder fault with a
    // message.
    _exit(w.result == WorkFolderResult::kFolderFault && !w.error.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const auto& e : fs::directory_iterator(userFolder())) {
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
  }
  EXPECT_FALSE(fs::exists(userFolder() / "QUEST-fr.Txt"));
}

TEST_F(WorkFolderTest, WithoutInstalledDataTheFolderIsMadeButNotSeeded) {
  WorkFolderPlaces places = Places();
  places.executable = (dir_.path() / "elsewhere" / "lisdor").string();
  const WorkFolder w = ChooseWorkFolder(places);
  // Missing installed data is not an error: the result is the same as after seeding, and the empty
  // installedData tells the two apart.
  EXPECT_EQ(w.result, WorkFolderResult::kUserFolder);
  EXPECT_TRUE(w.installedData.empty());
  EXPECT_TRUE(Empty(userFolder()));
}

TEST_F(WorkFolderTest, TheInstalledDataIsBesideBinOrBesideTheProgramInABuildTree) {
  const fs::path build = dir_.path() / "build";
  // In a build tree the share folder lies beside the program itself, not beside its parent folder
  // as for prefix/bin/lisdor. The questionnaire alone is enough for the folder to be recognised.
  Write(build / "share" / "lisdor" / "QUEST-fr.Txt", "q");
  EXPECT_EQ(InstalledDataFolder((prefix() / "bin" / "lisdor").string()), installed().string());
  EXPECT_EQ(InstalledDataFolder((build / "lisdor").string()),
            (build / "share" / "lisdor").string());
  EXPECT_EQ(InstalledDataFolder((dir_.path() / "elsewhere" / "lisdor").string()), "");
  EXPECT_EQ(InstalledDataFolder(""), "");
}

}  // namespace
}  // namespace lisdor
