#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/cp850.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

// Sets an environment variable for one test and restores it afterwards.
class VariableOverride {
 public:
  VariableOverride(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~VariableOverride() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Puts a folder first on PATH for one test.
class PathOverride : public VariableOverride {
 public:
  explicit PathOverride(const std::string& path) : VariableOverride("PATH", path) {}
};

// A stand-in spooler that copies what it receives into a file of the test folder.
void WriteStandIn(const test::TempFolder& folder, const std::string& body) {
  const std::string script = (folder.path() / "bin" / "lp").string();
  mkdir((folder.path() / "bin").c_str(), 0700);
  test::WriteFile(script, "#!/bin/sh\n" + body);
  chmod(script.c_str(), 0700);
}

TEST(Printer, SendsUtf8ToTheSpooler) {
  test::TempFolder folder;
  const std::string out = (folder.path() / "printed").string();
  WriteStandIn(folder, "cat > '" + out + "'\n");
  PathOverride path((folder.path() / "bin").string() + ":/usr/bin:/bin");

  Printer p;
  ASSERT_EQ(p.Open(), 0);
  EXPECT_EQ(p.Write(Utf8ToCp850("    Façade État\r\n")), 0);
  EXPECT_EQ(p.Write("\f"), 0);
  EXPECT_EQ(p.Close(), 0);
  EXPECT_EQ(test::ReadFile(out), "    Façade État\r\n\f");
}

TEST(Printer, LeavesTheDestinationToTheSpoolersOwnVariables) {
  test::TempFolder folder;
  const std::string out = (folder.path() / "seen").string();
  WriteStandIn(folder, "cat > /dev/null; echo \"$PRINTER|$LPDEST|$#\" > '" + out + "'\n");
  PathOverride path((folder.path() / "bin").string() + ":/usr/bin:/bin");
  VariableOverride printer("PRINTER", "atelier");
  VariableOverride destination("LPDEST", "cabinet");

  Printer p;
  ASSERT_EQ(p.Open(), 0);
  EXPECT_EQ(p.Write("x"), 0);
  EXPECT_EQ(p.Close(), 0);
  // Both variables reach the spooler, and no destination is named on its command line.
  EXPECT_EQ(test::ReadFile(out), "atelier|cabinet|0\n");
}

TEST(Printer, FailsWithoutSpooler) {
  test::TempFolder folder;
  PathOverride path("");
  Printer p;
  EXPECT_NE(p.Open(), 0);
  EXPECT_FALSE(p.Started());
  EXPECT_NE(p.Write("x"), 0);
  EXPECT_NE(p.Close(), 0);
}

TEST(Printer, ReportsAFailedSpooler) {
  test::TempFolder folder;
  WriteStandIn(folder, "exit 3\n");
  PathOverride path((folder.path() / "bin").string() + ":/usr/bin:/bin");
  Printer p;
  ASSERT_EQ(p.Open(), 0);
  // The spooler may already have gone: a broken pipe is an error code, never a signal.
  std::string page(1 << 20, 'x');
  p.Write(page);
  EXPECT_NE(p.Close(), 0);
  EXPECT_TRUE(p.Started());
  EXPECT_EQ(p.ErrorLine(), "");
}

TEST(Printer, KeepsTheFirstLineOfTheSpoolersErrorOutput) {
  test::TempFolder folder;
  // Much more error output than a pipe holds: the spooler must not block on it.
  WriteStandIn(folder,
               "printf 'lp : pas d\\047imprimante\\r\\nsuite\\n' >&2\n"
               "i=0; while [ $i -lt 2000 ]; do echo 'ligne de bruit assez longue' >&2; "
               "i=$((i+1)); done\nexit 1\n");
  PathOverride path((folder.path() / "bin").string() + ":/usr/bin:/bin");
  Printer p;
  ASSERT_EQ(p.Open(), 0);
  std::string page(1 << 20, 'x');
  // The spooler never reads: the write ends on a broken pipe, never on a signal.
  EXPECT_EQ(p.Write(page), kDosBrokenPipe);
  EXPECT_NE(p.Close(), 0);
  EXPECT_EQ(p.ErrorLine(), "lp : pas d'imprimante");
}

TEST(Printer, GivesTheJobNameTheSpoolerPrints) {
  test::TempFolder folder;
  WriteStandIn(folder, "cat > /dev/null\necho 'request id is Bureau-42 (1 file(s))'\n");
  PathOverride path((folder.path() / "bin").string() + ":/usr/bin:/bin");
  Printer p;
  ASSERT_EQ(p.Open(), 0);
  EXPECT_EQ(p.Write("x\n"), 0);
  EXPECT_EQ(p.Close(), 0);
  EXPECT_EQ(p.JobName(), "Bureau-42");
}

TEST(Printer, JobNameOfTheSpoolersFirstLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"request id is Bureau-42 (1 file(s))", "Bureau-42"},
      {"request id is lp-7", "lp-7"},
      {"", ""},
      {"something else", ""},
  };
  for (const auto& [line, job] : cases) EXPECT_EQ(JobNameOf(line), job) << line;
}

}  // namespace
}  // namespace lisdor
