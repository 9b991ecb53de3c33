#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <set>

#include "analysis/data_folder.h"
#include "tool/tool_commands.h"

namespace lisdor::tool {
namespace {

std::set<std::string> FolderNames() {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(".")) {
    names.insert(e.path().filename().string());
  }
  return names;
}

std::string Check(int& status) {
  testing::internal::CaptureStdout();
  status = RunCheck({});
  return testing::internal::GetCapturedStdout();
}

// Sets the last-write time of a file to the given number of seconds in the past.
void MakeOlder(const char* name, int seconds) {
  struct stat st {};
  ASSERT_EQ(stat(name, &st), 0);
  utimbuf times{st.st_atime, st.st_mtime - seconds};
  ASSERT_EQ(utime(name, &times), 0);
}

TEST(RunCheck, ASoundFolderPassesAndGetsOnlyTheCache) {
  test::TempFolder folder;
  test::WriteDataFolder();
  MakeOlder("MMH.Lsr", 60);
  std::set<std::string> before = FolderNames();
  int status = -1;
  std::string out = Check(status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("\"RemedVp6.Dta\" a été reconstruit"), std::string::npos) << out;
  EXPECT_NE(out.find("Dossiers.Lsr\" est absent"), std::string::npos) << out;
  EXPECT_NE(out.find("Tous les fichiers de données sont en ordre."), std::string::npos);
  before.insert("RemedVp6.Dta");
  EXPECT_EQ(FolderNames(), before);  // no Dossiers.Lsr written

  // The cache holds the vectors already: left alone.
  MakeOlder("RemedVp6.Dta", 10);
  const auto stamp = std::filesystem::last_write_time("RemedVp6.Dta");
  out = Check(status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("\"RemedVp6.Dta\" est à jour."), std::string::npos) << out;
  EXPECT_EQ(std::filesystem::last_write_time("RemedVp6.Dta"), stamp);
}

// A cache that cannot be written is said, but the folder is still sound: the remedies are
// computed at each start.
TEST(RunCheck, AnUnwritableCacheIsNoFault) {
  test::TempFolder folder;
  test::WriteDataFolder();
  test::WriteFile("RemedVp6.Dta", "old");
  ASSERT_EQ(chmod("RemedVp6.Dta", 0444), 0);
  int status = -1;
  const std::string out = Check(status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("\"RemedVp6.Dta\" ne peut pas être écrit : les remèdes sont calculés"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("Tous les fichiers de données sont en ordre."), std::string::npos) << out;
  EXPECT_EQ(test::ReadFile("RemedVp6.Dta"), "old");
}

TEST(RunCheck, MissingAndFaultyFilesAreNamed) {
  test::TempFolder folder;
  test::WriteDataFolder();
  std::filesystem::remove("INDEX-fr.Txt");
  test::WriteFile("Passage6.Dta", std::string(100, '\0'));
  int status = -1;
  const std::string out = Check(status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("Il manque dans le répertoire courant le fichier \"INDEX-fr.Txt\"."),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\"Passage6.Dta\" est défectueux : il compte 100 octets au lieu de 24464."),
            std::string::npos)
      << out;
  EXPECT_FALSE(test::FileExists("RemedVp6.Dta"));  // lisdor would stop before the cache
}

TEST(RunCheck, AZeroDivisorAndAnAnomalyAreFaults) {
  test::TempFolder folder;
  test::WriteDataFolder();
  std::string passage = test::PassageFileBytes();
  passage[44 * 9 + 4] = passage[44 * 9 + 5] = 0;  // feature 10
  test::WriteFile("Passage6.Dta", passage);
  test::WriteDosFile("QUEST-fr.Txt", {"Pas de page ici", "P Page", "x", "y", "z"});
  int status = -1;
  const std::string out = Check(status);
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("le diviseur du trait 10 est nul."), std::string::npos) << out;
  EXPECT_NE(out.find("Anomalie 1 dans QUEST-fr.Txt"), std::string::npos) << out;
}

TEST(RunCheck, ExtraArgumentsGiveStatusTwo) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunCheck({"--now"}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("argument inconnu"), std::string::npos);
}

}  // namespace
}  // namespace lisdor::tool
