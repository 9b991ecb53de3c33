// The real lisdor in tmux with the shipped data: a consultation stored from the probable
// remedies, a second one of the same patient after a restart, both listed from the records
// list, the changes between them shown, the first printed and recalled as the case.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "journey_fixture.h"
#include "shipped_data.h"
#include "support/temp_folder.h"
#include "tmux_fixture.h"

namespace lisdor {
namespace {

namespace fs = std::filesystem;

class FollowUpJourney : public test::JourneyTest {
 protected:
  void SetUp() override {
    JourneyTest::SetUp();
    if (IsSkipped()) return;
    printed_ = test::InstallStandInSpooler(dir_.path());
  }

  std::unique_ptr<test::TmuxSession> Start(int height) {
    const std::string command = "PATH=\"" + (dir_.path() / "bin").string() +
                                ":$PATH\" LC_ALL=C.UTF-8 " + LISDOR_BINARY_DIR +
                                "/lisdor; echo EXIT=$?; sleep 60";
    return std::make_unique<test::TmuxSession>(dir_.path().string(), command, 80, height);
  }

  // A new case of the patient, graded on its first symptom page, to its probable remedies,
  // then P and the consultation typed and stored.
  void Consult(test::TmuxSession& tmux, const std::string& grades, const std::string& remedy,
               const std::string& posology, const std::vector<std::string>& notes) {
    test::OpenSymptomPage(tmux, "dupont");
    tmux.SendKeys(grades);
    usleep(200000);
    tmux.SendKeys("?");
    ASSERT_TRUE(tmux.WaitFor("-=- Résumé du cas -=-"));
    tmux.SendKeys("Enter");
    ASSERT_TRUE(tmux.WaitFor("P Prescrire"));
    tmux.SendKeys("p");
    ASSERT_TRUE(tmux.WaitFor("Remède donné"));
    if (tmux.WaitFor("(nouveau patient)", 300)) {
      tmux.SendKeys("-l 'Hélène Dupont'");
      tmux.SendKeys("Tab");
      tmux.SendKeys("-l 02/03/1970");
      tmux.SendKeys("Tab");
    }
    tmux.SendKeys("-l " + remedy);
    tmux.SendKeys("Tab");
    tmux.SendKeys("-l '" + posology + "'");
    tmux.SendKeys("Tab");
    for (size_t i = 0; i < notes.size(); ++i) {
      if (i > 0) tmux.SendKeys("Enter");
      tmux.SendKeys("-l '" + notes[i] + "'");
    }
    tmux.SendKeys("F10");
    ASSERT_TRUE(tmux.WaitFor("La consultation est enregistrée."));
    tmux.SendKeys("Enter");
    usleep(200000);
  }

  std::string printed_;
};

TEST_F(FollowUpJourney, TwoConsultationsListedComparedPrintedAndRecalled) {
  {
    auto tmux = Start(24);
    Consult(*tmux, "573", "puls", "30 CH",
            {"Frileuse, pleure facilement.", "Revoir dans un mois."});
    struct stat st {};
    ASSERT_EQ(stat((dir_.path() / "Suivi.db").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    tmux->SendKeys("M-x");
    ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
    tmux->SendKeys("Enter");
    ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
  }
  auto tmux = Start(25);
  Consult(*tmux, "294", "sep", "200 K", {"Mieux."});
  // Back to the profile screen (Esc at the storing question keeps the case), then the
  // records list and the patient's follow-up.
  for (int i = 0; i < 8 && !tmux->WaitFor("Ranger ce dossier", 300); ++i) tmux->SendKeys("Escape");
  tmux->SendKeys("Escape");
  ASSERT_TRUE(tmux->WaitFor("Profil du patient"));
  tmux->SendKeys("F3");
  ASSERT_TRUE(tmux->WaitFor("Alt-S Suivi"));
  tmux->SendKeys("M-s");
  ASSERT_TRUE(tmux->WaitFor("-=- Suivi de DUPONT -=-"));
  const std::vector<std::string> rows = tmux->Capture();
  EXPECT_NE(rows.at(1).find("Sepia"), std::string::npos) << rows.at(1);
  EXPECT_NE(rows.at(1).find("200 K"), std::string::npos) << rows.at(1);
  EXPECT_NE(rows.at(2).find("Pulsatilla"), std::string::npos) << rows.at(2);
  EXPECT_NE(rows.at(2).find("Frileuse, pleure"), std::string::npos) << rows.at(2);
  tmux->SendKeys("c");
  ASSERT_TRUE(tmux->WaitFor("-=- Ce qui a changé -=-"));
  EXPECT_TRUE(tmux->WaitFor("Notés plus haut :"));
  EXPECT_TRUE(tmux->WaitFor("Notés plus bas :"));
  tmux->SendKeys("Escape");
  usleep(200000);
  tmux->SendKeys("Down");
  usleep(200000);
  tmux->SendKeys("Enter");
  ASSERT_TRUE(tmux->WaitFor("  Revoir dans un mois."));
  tmux->SendKeys("C-p");
  ASSERT_TRUE(tmux->WaitFor("L'impression est envoyée à « lp »"));
  tmux->SendKeys("Enter");
  std::string printed;
  for (int i = 0; i < 40 && printed.empty(); ++i, usleep(50000)) printed = test::ReadFile(printed_);
  EXPECT_NE(printed.find("Patient : DUPONT (Hélène Dupont), né(e) le 02/03/1970"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("Remède donné : Pulsatilla, 30 CH"), std::string::npos);
  EXPECT_NE(printed.find("      Frileuse, pleure facilement."), std::string::npos);
  EXPECT_NE(printed.find("-=-=-=- Résumé du cas -=-=-=-"), std::string::npos);
  tmux->SendKeys("Escape");
  usleep(200000);
  // R takes the first consultation's answers as the case, as a recalled record does.
  tmux->SendKeys("r");
  ASSERT_TRUE(tmux->WaitFor("(Rappel dossier)"));
  tmux->SendKeys("Enter");
  ASSERT_TRUE(tmux->WaitFor("-=- Résumé du cas -=-"));
  EXPECT_TRUE(tmux->WaitFor("ayant les 3 symptômes"));
  tmux->SendKeys("M-x");
  if (tmux->WaitFor("Ranger ce dossier", 1000)) tmux->SendKeys("Escape");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

}  // namespace
}  // namespace lisdor
