// The programs as a user gets them: installed into a prefix, packaged as a .deb, started from
// any folder. --help and --version answer without a terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shipped_data.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"
#include "tmux_fixture.h"

namespace lisdor {
namespace {

namespace fs = std::filesystem;

using test::Outcome;
using test::RunShell;

std::string Quote(const std::string& s) {
  return test::ShellQuote(s);
}

// Keeps only the nine permission bits, so file type and set-id bits never enter a comparison. A
// path that can't be read gives -1, which equals no mode, so the check on it fails. gtest prints
// these numbers in decimal: 0755 shows as 493, 0644 as 420.
int Mode(const fs::path& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// Installs the build into a fresh prefix under the test's temporary folder.
class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = dir_.path() / "prefix";
    const Outcome o =
        RunShell(std::string(LISDOR_CMAKE) + " --install " + Quote(LISDOR_BINARY_DIR) +
                 " --prefix " + Quote(prefix_.string()) + " 2>&1");
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
    // half-installed prefix.
    ASSERT_EQ(o.status, 0) << o.output;
  }

  // gtest builds a new fixture object for each test, so each one gets its own folder and its own
  // install.
  test::TempFolder dir_;
  fs::path prefix_;
};

TEST_F(Installed, TheInstallLaysOutProgramsDataManualPagesAndDocuments) {
  std::vector<std::string> expected = {
      "bin/lisdor",
      "bin/lisdor-tool",
      "share/man/man1/lisdor.1",
      "share/man/man1/lisdor-tool.1",
      "share/doc/lisdor/README.md",
      "share/doc/lisdor/README.data.md",
      "share/doc/lisdor/copyright",
      "share/doc/lisdor/changelog",
  };
  // The data files come from the shared list, so a file added there is checked here too.
  for (const char* name : test::kShippedDataFiles)
    expected.push_back(std::string("share/lisdor/") + name);
  for (const std::string& f : expected) {
    EXPECT_TRUE(fs::is_regular_file(prefix_ / f)) << f;
  }
  EXPECT_EQ(Mode(prefix_ / "bin" / "lisdor"), 0755);
  EXPECT_EQ(Mode(prefix_ / "share" / "lisdor"), 0755);
  EXPECT_EQ(Mode(prefix_ / "share" / "lisdor" / "MMH.Lsr"), 0644);
}

TEST_F(Installed, FromAnEmptyFolderItReachesTheWelcomeScreenInTheUsersOwnFolder) {
  if (!test::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const fs::path home = dir_.path() / "home";
  const fs::path start = dir_.path() / "start";
  fs::create_directories(home);
  fs::create_directories(start);
  // HOME and XDG_DATA_HOME are both overridden so that the settings of whoever runs the test don't
  // decide where the program puts its files. The sleep keeps the session alive after lisdor ends,
  // so that the EXIT line can still be read from the screen.
  const std::string command = "env HOME=" + Quote(home.string()) +
                              " XDG_DATA_HOME= " + Quote((prefix_ / "bin" / "lisdor").string()) +
                              "; echo EXIT=$?; sleep 60";
  {
    test::TmuxSession tmux(start.string(), command);
    ASSERT_TRUE(tmux.WaitFor("Alt-X Quitter │ F1 Début │"));
    tmux.SendKeys("M-x");
    // The exit line shows that lisdor has ended, so the folders checked below are in their final
    // state.
    ASSERT_TRUE(tmux.WaitFor("EXIT=0"));
  }
  EXPECT_TRUE(fs::is_empty(start)) << "the start folder was written";
  const fs::path user = home / ".local" / "share" / "lisdor";
  // The user's folder must be open to its owner alone, unlike the 0755 of the installed data
  // folder.
  EXPECT_EQ(Mode(user), 0700);
  for (const char* name : test::kShippedDataFiles) EXPECT_TRUE(fs::exists(user / name)) << name;
  EXPECT_TRUE(fs::exists(user / "Dossiers.Lsr"));

  // lisdor-tool works in the same folder and says so.
  const Outcome tool =
      RunShell("cd " + Quote(start.string()) + " && env HOME=" + Quote(home.string()) +
               " XDG_DATA_HOME= " + Quote((prefix_ / "bin" / "lisdor-tool").string()) +
               " --verbose check 2>&1");
  EXPECT_EQ(tool.status, 0) << tool.output;
  EXPECT_NE(tool.output.find("dossier de travail « " + user.string() + " »"), std::string::npos)
      << tool.output;
  EXPECT_TRUE(fs::is_empty(start));
}

TEST(CommandLine, HelpAndVersionAnswerWithoutATerminal) {
  test::TempFolder dir;
  // The arguments go into the command unquoted, so "-m --help" reaches lisdor as two words.
  const struct {
    const char* arguments;
    const char* text;
  } cases[] = {
      {"--version", "lisdor 2.6 (00.08)\n"},
      {"--help", "usage : lisdor"},
      {"-m --help", "usage : lisdor"},
  };
  for (const auto& c : cases) {
    // No terminal at all: no TERM, standard input and output not a terminal.
    const Outcome o = RunShell("env -u TERM " + std::string(LISDOR_BINARY_DIR) + "/lisdor " +
                               c.arguments + " < /dev/null 2>/dev/null");
    EXPECT_EQ(o.status, 0) << c.arguments;
    // rfind with position 0 matches only at the very start, so the text must open the output; more
    // may follow it. Standard error is discarded, so the answer has to come on standard output.
    EXPECT_EQ(o.output.rfind(c.text, 0), 0u) << c.arguments << ": " << o.output;
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(Package, TheDebHoldsTheSameFilesUnderUsrWithItsDependenciesAndPassesLintian) {
  if (std::system("dpkg-deb --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "dpkg-deb is not installed: the .deb is not checked";
  }
  test::TempFolder dir;
  const Outcome made = RunShell(
      std::string(LISDOR_CPACK) + " -G DEB -B " + Quote(dir.path().string()) + " --config " +
      Quote(std::string(LISDOR_BINARY_DIR) + "/CPackConfig.cmake") + " 2>&1");
  ASSERT_EQ(made.status, 0) << made.output;
  fs::path deb;
  // The package's file name is left open: the extension finds it, in the top folder only. If there
  // is none, deb stays empty and the assertion below shows what cpack said.
  for (const auto& e : fs::directory_iterator(dir.path())) {
    if (e.path().extension() == ".deb") deb = e.path();
  }
  ASSERT_FALSE(deb.empty()) << made.output;

  const Outcome fields = RunShell("dpkg-deb -f " + Quote(deb.string()) +
                                  " Package Depends Section Maintainer Description");
  ASSERT_EQ(fields.status, 0);
  for (const char* field : {"Package: lisdor", "Depends: ", "libncursesw", "libc6",
                            "Section: ", "Maintainer: ", "Description: "}) {
    // Each piece is sought anywhere in the output, so the versions of the dependencies are left
    // open.
    EXPECT_NE(fields.output.find(field), std::string::npos) << field << "\n" << fields.output;
  }
  // A long description under the short one.
  EXPECT_NE(fields.output.find("\n Lisdor is a full-screen terminal program"), std::string::npos)
      << fields.output;

  const Outcome contents = RunShell("dpkg-deb -c " + Quote(deb.string()));
  ASSERT_EQ(contents.status, 0);
  // Here the manual pages and the changelog are expected compressed, while the plain install has
  // them without .gz.
  std::vector<std::string> expected = {
      "./usr/bin/lisdor",
      "./usr/bin/lisdor-tool",
      "./usr/share/man/man1/lisdor.1.gz",
      "./usr/share/man/man1/lisdor-tool.1.gz",
      "./usr/share/doc/lisdor/copyright",
      "./usr/share/doc/lisdor/changelog.gz",
      "./usr/share/doc/lisdor/README.md",
      "./usr/share/doc/lisdor/README.data.md",
  };
  for (const char* name : test::kShippedDataFiles)
    expected.push_back(std::string("./usr/share/lisdor/") + name);
  for (const std::string& f : expected) {
    // The leading blank and the newline make the whole path match: "./usr/bin/lisdor" is not found
    // in the row of "./usr/bin/lisdor-tool".
    EXPECT_NE(contents.output.find(" " + f + "\n"), std::string::npos) << f << "\n"
                                                                       << contents.output;
  }

  if (std::system("lintian --version > /dev/null 2>&1") != 0) {
    // Skipping here leaves the checks above in force: a failure already recorded still fails the
    // test.
    GTEST_SKIP() << "lintian is not installed: the package's tags are not checked";
  }
  const Outcome lint = RunShell("lintian " + Quote(deb.string()) + " 2>&1");
  // Only lintian's error tags count, the rows with "E: "; warnings, marked "W: ", don't fail the
  // test.
  EXPECT_EQ(lint.output.find("E: "), std::string::npos) << lint.output;
}

}  // namespace
}  // namespace lisdor
