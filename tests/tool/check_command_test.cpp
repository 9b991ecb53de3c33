#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <map>
#include <set>

#include "analysis/data_folder.h"
#include "records/dossier_image.h"
#include "records/remedy_descriptions.h"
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

// A records image of one stored record, as its file holds it.
std::string OneRecordFile() {
  DossierImage image;
  InitEmptyImage(image);
  PatientName name = EmptyPatientName();
  name.fill('.');
  name[0] = 'A';
  image.SetCount(1);
  image.SetName(1, name);
  image.SetAnswers(1, CaseProfile());
  return std::string(reinterpret_cast<const char*>(image.bytes()), kImageSize);
}

std::map<std::string, std::string> FolderFiles() {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(".")) {
    files[e.path().filename().string()] = test::ReadFile(e.path().filename().string());
  }
  return files;
}

// The records are read where they are and what was found is said in one true sentence: a
// backup read in place of a missing file is not also a file "created empty", a damaged file
// is a fault (even a few bytes of one), and nothing is said to be kept that was not.
TEST(RunCheck, RecordsAreReadWhereTheyAreAndWhatWasFoundIsSaidOnce) {
  struct Case {
    const char* label;
    std::string lsr, bak;  // empty for no file
    std::vector<std::string> said, unsaid;
  };
  const std::string one = OneRecordFile();
  std::string damagedAnswer = one;
  damagedAnswer[20 + 163 + 24 + 1] = '\xC9';  // symptoms 3 and 4: 12, then 9
  const std::vector<Case> cases = {
      {"an answer packed as 12",
       damagedAnswer,
       "",
       {"Le dossier « A » : la réponse au symptôme 3 est abîmée (valeur 12) ; elle est lue "
        "comme sans réponse."},
       {"symptôme 4", "en ordre"}},
      {"no records file beside a backup",
       "",
       one,
       {"\"Dossiers.Lsr\" manque ou est vide : les dossiers sont lus dans \"Dossiers.Bak\""},
       {"créé vide", "en ordre"}},
      {"ten bytes and no backup",
       "2.6 (00.08",
       "",
       {"Le fichier \"Dossiers.Lsr\" est abîmé : ses dossiers entiers sont lus. Rien n'a été "
        "modifié ; au démarrage, lisdor le conservera sous \"Dossiers.Abm\"."},
       {"en ordre", "créé vide"}},
      {"a file cut beside its backup",
       one.substr(0, 300),
       one,
       {"\"Dossiers.Lsr\" est abîmé : ses dossiers entiers sont lus, avec 1 dossier(s) repris "
        "de \"Dossiers.Bak\"."},
       {"l'original est conservé", "en ordre"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    test::WriteDataFolder();
    test::WriteFile("RemedVp6.Dta", "");
    if (!c.lsr.empty()) test::WriteFile("Dossiers.Lsr", c.lsr);
    if (!c.bak.empty()) test::WriteFile("Dossiers.Bak", c.bak);
    const auto before = FolderFiles();
    int status = -1;
    const std::string out = Check(status);
    EXPECT_EQ(status, 1) << out;
    for (const std::string& text : c.said) EXPECT_NE(out.find(text), std::string::npos) << out;
    for (const std::string& text : c.unsaid) EXPECT_EQ(out.find(text), std::string::npos) << out;
    auto after = FolderFiles();
    after["RemedVp6.Dta"] = "";  // the cache is the one file check may write
    EXPECT_EQ(after, before);
  }
}

TEST(RunCheck, ExtraArgumentsGiveStatusTwo) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunCheck({"--now"}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("argument inconnu"), std::string::npos);
}

// The descriptions file is optional: absent, it is said and is no fault; a faulty line is.
TEST(RunCheck, TheDescriptionsFileIsOptionalButItsFaultsAreTold) {
  test::TempFolder folder;
  test::WriteDataFolder();
  int status = -1;
  std::string out = Check(status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("\"MATMED-fr.Txt\" est absent"), std::string::npos) << out;

  test::WriteFile("MATMED-fr.Txt", DescriptionLine(test::DataFolderRemedyName(1), "Un remède.") +
                                       "\r\nNOM INCONNU          Autre.\r\n");
  out = Check(status);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("MATMED-fr.Txt, ligne 2 : pas le nom d'un remède de MMH.Lsr"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\"MATMED-fr.Txt\" décrit 1 remède sur"), std::string::npos) << out;
}

}  // namespace
}  // namespace lisdor::tool
