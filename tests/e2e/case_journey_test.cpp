// The real lisdor in tmux with the shipped data: a case from F1 to the printed remedies and
// back, stored at Alt-X and recalled after a restart; a case cut off by a signal is resumed
// at the next start, on its page, as is one left by Alt-X on the size notice; a second lisdor
// in the same folder leaves the records to the first; a store at the end that finds no room
// keeps the program running until it can be written.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "journey_fixture.h"
#include "shipped_data.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"
#include "tmux_fixture.h"

namespace lisdor {
namespace {

namespace fs = std::filesystem;

// Waits up to two seconds for the file to hold something.
std::string WaitForFile(const std::string& name) {
  std::string text;
  for (int i = 0; i < 40 && text.empty(); ++i) {
    text = test::ReadFile(name);
    if (text.empty()) usleep(50000);
  }
  return text;
}

bool ScreenHas(const test::TmuxSession& tmux, const std::string& text) {
  return test::RowHolding(tmux.Capture(), text) >= 0;
}

class CaseJourney : public test::JourneyTest {
 protected:
  void SetUp() override {
    JourneyTest::SetUp();
    if (IsSkipped()) return;
    // A stand-in spooler, first on PATH, keeps what is printed.
    printed_ = test::InstallStandInSpooler(dir_.path());
  }

  // lisdor in a new session, in a locale; its process id lands in lisdor.pid.
  std::unique_ptr<test::TmuxSession> Start(const std::string& locale = "C.UTF-8") {
    const std::string lisdor = std::string(LISDOR_BINARY_DIR) + "/lisdor";
    const std::string command = "PATH=\"" + (dir_.path() / "bin").string() +
                                ":$PATH\" LC_ALL=" + locale +
                                " sh -c 'echo $$ > lisdor.pid; exec " + lisdor +
                                "'; echo EXIT=$?; sleep 60";
    return std::make_unique<test::TmuxSession>(dir_.path().string(), command);
  }

  std::string printed_;
};

TEST_F(CaseJourney, FromF1ToThePrintoutThenStoredAndRecalled) {
  {
    auto tmux = Start();
    test::OpenSymptomPage(*tmux, "dupont");
    tmux->SendKeys("573");
    usleep(200000);
    tmux->SendKeys("?");
    ASSERT_TRUE(tmux->WaitFor("-=- Résumé du cas -=-"));
    ASSERT_TRUE(tmux->WaitFor("ayant les 3 symptômes"));
    tmux->SendKeys("Enter");
    ASSERT_TRUE(tmux->WaitFor("-=- Remèdes probables -=-"));
    tmux->SendKeys("C-p");
    ASSERT_TRUE(tmux->WaitFor("L'impression est envoyée à « lp »"));
    tmux->SendKeys("Enter");
    const std::string text = WaitForFile(printed_);
    // In the UTF-8 locale of the terminal the accents are printed as they are.
    EXPECT_NE(text.find("-=-=-=- Résumé du cas -=-=-=-"), std::string::npos) << text;
    EXPECT_NE(text.find("-=-=- Remèdes probables -=-=-"), std::string::npos) << text;
    EXPECT_NE(text.find("ayant les 3 symptômes"), std::string::npos) << text;
    EXPECT_NE(text.find("Le patient a été revu le : .../... /20..   "), std::string::npos);
    EXPECT_TRUE(ScreenHas(*tmux, "-=- Remèdes probables -=-"));  // the screen stays
    tmux->SendKeys("Escape");
    usleep(300000);
    EXPECT_FALSE(ScreenHas(*tmux, "-=- Remèdes probables -=-"));
    EXPECT_TRUE(ScreenHas(*tmux, "-=- Résumé du cas -=-"));
    tmux->SendKeys("Escape");
    usleep(300000);
    EXPECT_FALSE(ScreenHas(*tmux, "-=- Résumé du cas -=-"));
    // Alt-X leaves the questionnaire with changes: the case is offered for storing.
    tmux->SendKeys("M-x");
    ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
    tmux->SendKeys("Enter");
    ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
  }
  // After a restart the stored case is recalled from the records and goes to its summary.
  auto tmux = Start();
  ASSERT_TRUE(tmux->WaitFor("F1 Début"));
  tmux->SendKeys("F1");
  ASSERT_TRUE(tmux->WaitFor("Profil de : "));
  tmux->SendKeys("F3");
  ASSERT_TRUE(tmux->WaitFor("DUPONT"));
  tmux->SendKeys("Enter");
  ASSERT_TRUE(tmux->WaitFor("(Rappel dossier)"));
  tmux->SendKeys("Enter");
  ASSERT_TRUE(tmux->WaitFor("-=- Résumé du cas -=-"));
  EXPECT_TRUE(tmux->WaitFor("ayant les 3 symptômes"));
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

TEST_F(CaseJourney, EscAtRangerCeDossierOnTheWayOutKeepsTheCaseForTheNextStart) {
  {
    auto tmux = Start();
    test::OpenSymptomPage(*tmux, "leblanc");
    tmux->SendKeys("57");
    usleep(200000);
    tmux->SendKeys("M-x");
    ASSERT_TRUE(tmux->WaitFor("Abandonner le cas"));
    tmux->SendKeys("Escape");
    ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
  }
  auto tmux = Start();
  ASSERT_TRUE(tmux->WaitFor("S.E.Lisdor.   Profil de : LEBLANC"));
  ASSERT_TRUE(tmux->WaitFor("= 7"));
  EXPECT_TRUE(ScreenHas(*tmux, "= 5"));
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
  tmux->SendKeys("Enter");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

TEST_F(CaseJourney, ShiftDelAsksAndTheDeletionReachesTheFileWhenConfirmed) {
  {
    auto tmux = Start();
    test::OpenSymptomPage(*tmux, "moreau");
    tmux->SendKeys("4");
    usleep(200000);
    tmux->SendKeys("M-x");
    ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
    tmux->SendKeys("Enter");
    ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
  }
  const auto listed = [&] {
    return test::RunShell("cd " + test::ShellQuote(dir_.path().string()) + " && " +
                          std::string(LISDOR_BINARY_DIR) + "/lisdor-tool dossiers list 2>&1")
        .output;
  };
  ASSERT_NE(listed().find("MOREAU"), std::string::npos);
  auto tmux = Start();
  ASSERT_TRUE(tmux->WaitFor("F1 Début"));
  tmux->SendKeys("F1");
  ASSERT_TRUE(tmux->WaitFor("Profil de : "));
  tmux->SendKeys("F3");
  ASSERT_TRUE(tmux->WaitFor("MOREAU"));
  tmux->SendKeys("S-DC");
  ASSERT_TRUE(tmux->WaitFor("Supprimer le dossier MOREAU du "));
  tmux->SendKeys("Enter");  // "Non"
  usleep(300000);
  EXPECT_FALSE(ScreenHas(*tmux, "Supprimer le dossier"));
  EXPECT_TRUE(ScreenHas(*tmux, "MOREAU"));
  EXPECT_NE(listed().find("MOREAU"), std::string::npos);
  tmux->SendKeys("S-DC");
  ASSERT_TRUE(tmux->WaitFor("Supprimer le dossier MOREAU du "));
  tmux->SendKeys("o");  // "Oui"
  ASSERT_TRUE(tmux->WaitFor("--- Aucun dossier. ---"));
  // On disk while the list is still open.
  EXPECT_EQ(listed().find("MOREAU"), std::string::npos);
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

TEST_F(CaseJourney, ACaseCutOffBySignalIsResumedAtTheNextStart) {
  std::string page;
  {
    auto tmux = Start();
    test::OpenSymptomPage(*tmux, "martin");
    tmux->SendKeys("4");
    usleep(300000);
    page = tmux->Capture().at(2);  // the symptom page's title
    ASSERT_NE(page.find("Page "), std::string::npos) << page;
    const pid_t pid = static_cast<pid_t>(std::stol(WaitForFile("lisdor.pid")));
    ASSERT_GT(pid, 1);
    kill(pid, SIGTERM);
    ASSERT_TRUE(tmux->WaitFor("EXIT="));
  }
  auto tmux = Start();
  // Straight into the questionnaire of the resumed case, at the page where it was left.
  ASSERT_TRUE(tmux->WaitFor("Profil de : MARTIN"));
  EXPECT_FALSE(ScreenHas(*tmux, "LE NOM DU LOGICIEL."));
  EXPECT_TRUE(tmux->WaitFor(page)) << page;
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
  tmux->SendKeys("Escape");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

TEST_F(CaseJourney, ASecondProgramInTheFolderLeavesTheRecordsToTheFirst) {
  auto first = Start();
  ASSERT_TRUE(first->WaitFor("F1 Début"));
  auto second = Start();
  ASSERT_TRUE(second->WaitFor("sont ouverts dans un autre Lisdor."));
  second->SendKeys("Escape");
  // The second shows no records, but its questionnaire works.
  ASSERT_TRUE(second->WaitFor("F1 Début"));
  second->SendKeys("F1");
  ASSERT_TRUE(second->WaitFor("Profil de : "));
  second->SendKeys("F3");
  ASSERT_TRUE(second->WaitFor("-- Fonction non disponible. --"));
  second->SendKeys("Escape");
  usleep(300000);
  second->SendKeys("Escape");
  test::OpenSymptomPage(*second, "martin");
  second->SendKeys("4");
  usleep(300000);

  // The first stores its case and ends while the second still runs.
  test::OpenSymptomPage(*first, "dupont");
  first->SendKeys("573");
  usleep(200000);
  first->SendKeys("M-x");
  ASSERT_TRUE(first->WaitFor("Ranger ce dossier"));
  first->SendKeys("Enter");
  ASSERT_TRUE(first->WaitFor("EXIT=0"));

  second->SendKeys("M-x");
  ASSERT_TRUE(second->WaitFor("EXIT=0"));
  EXPECT_FALSE(ScreenHas(*second, "Ranger ce dossier"));

  // The last to end wrote nothing: the first's case is in the records.
  const std::string records = test::ReadFile((dir_.path() / "Dossiers.Lsr").string());
  EXPECT_NE(records.find("DUPONT"), std::string::npos);
  EXPECT_EQ(records.find("MARTIN"), std::string::npos);
}

// A file-size limit set on the running program stands for a full disk: the store at Alt-X
// fails, is told in words, and the program stays in the questionnaire; the second failure
// asks whether to leave without the records; once there is room, Alt-X writes them.
TEST_F(CaseJourney, AStoreAtTheEndWithoutRoomCanBeRetried) {
  auto tmux = Start();
  ASSERT_TRUE(tmux->WaitFor("F1 Début"));
  const pid_t pid = static_cast<pid_t>(std::stol(WaitForFile("lisdor.pid")));
  ASSERT_GT(pid, 1);
  rlimit unlimited{};
  ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, nullptr, &unlimited), 0);
  const rlimit small{40000, unlimited.rlim_max};
  ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, &small, nullptr), 0);

  test::OpenSymptomPage(*tmux, "dupont");
  tmux->SendKeys("573");
  usleep(200000);
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
  tmux->SendKeys("Enter");
  ASSERT_TRUE(tmux->WaitFor("Le disque est trop plein."));
  EXPECT_TRUE(ScreenHas(*tmux, "Les dossiers ne sont pas enregistrés."));
  tmux->SendKeys("Escape");
  // Back in the questionnaire, on the page the user left.
  ASSERT_TRUE(tmux->WaitFor("Profil de : DUPONT"));
  EXPECT_FALSE(ScreenHas(*tmux, "EXIT="));

  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("Le disque est trop plein."));
  tmux->SendKeys("Escape");
  ASSERT_TRUE(tmux->WaitFor("Quitter quand même ?"));
  tmux->SendKeys("n");
  usleep(300000);
  ASSERT_TRUE(tmux->WaitFor("Profil de : DUPONT"));
  EXPECT_FALSE(ScreenHas(*tmux, "EXIT="));

  ASSERT_EQ(prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr), 0);
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
  const std::string records = test::ReadFile((dir_.path() / "Dossiers.Lsr").string());
  EXPECT_NE(records.find("DUPONT"), std::string::npos);
}

TEST_F(CaseJourney, ThePrintingNoticeShowsWhileTheSpoolerRuns) {
  // A spooler that takes its time once it has the text.
  test::WriteFile("bin/lp", "#!/bin/sh\ncat > '" + printed_ + "'\nsleep 3\n");
  auto tmux = Start();
  test::OpenSymptomPage(*tmux, "durand");
  tmux->SendKeys("573");
  usleep(200000);
  tmux->SendKeys("?");
  ASSERT_TRUE(tmux->WaitFor("ayant les 3 symptômes"));
  tmux->SendKeys("Enter");
  ASSERT_TRUE(tmux->WaitFor("Ctrl-P Imprimer"));
  tmux->SendKeys("C-p");
  ASSERT_TRUE(tmux->WaitFor("Impression en cours"));
  EXPECT_FALSE(WaitForFile(printed_).empty());
  // Once the spooler has ended the keys of the screen come back, with the notice.
  ASSERT_TRUE(tmux->WaitFor("L'impression est envoyée à « lp »"));
  EXPECT_TRUE(ScreenHas(*tmux, "Ctrl-P Imprimer"));
  EXPECT_FALSE(ScreenHas(*tmux, "Impression en cours"));
  tmux->SendKeys("Enter");
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
  tmux->SendKeys("Escape");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

TEST_F(CaseJourney, AltXOnTheSizeNoticeEndsTheProgramAndKeepsTheCase) {
  {
    auto tmux = Start();
    test::OpenSymptomPage(*tmux, "bernard");
    tmux->SendKeys("4");
    usleep(300000);
    // The window shrinks below 80 x 24: the notice shows.
    tmux->Resize(80, 23);
    ASSERT_TRUE(tmux->WaitFor("Alt-X pour quitter."));
    tmux->SendKeys("M-x");
    ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
  }
  // The case was kept as on every way out: the next start resumes it.
  auto tmux = Start();
  ASSERT_TRUE(tmux->WaitFor("Profil de : BERNARD"));
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
  tmux->SendKeys("Escape");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

}  // namespace
}  // namespace lisdor
