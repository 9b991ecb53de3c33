// The real lisdor in tmux at 80 x 25: start, the welcome screen, Alt-X.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "shipped_data.h"
#include "support/temp_folder.h"
#include "tmux_fixture.h"

namespace lisdor {
namespace {

namespace fs = std::filesystem;

// Copies the built data files into folder; false when data/ does not hold them yet.
bool CopyData(const fs::path& folder) {
  if (!test::ShippedDataBuilt()) return false;
  test::CopyShippedData(folder);
  return true;
}

TEST(WelcomeEndToEnd, StartsShowsTheWelcomeScreenAndEndsOnAltX) {
  if (!test::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  test::TempFolder dir;
  if (!CopyData(dir.path())) GTEST_SKIP() << "data/ does not hold the built data files";
  const std::string lisdor = std::string(LISDOR_BINARY_DIR) + "/lisdor";
  test::TmuxSession tmux(dir.path().string(),
                         lisdor + "; echo EXIT=$?; stty -a > stty.txt; sleep 60");
  ASSERT_TRUE(tmux.WaitFor("Alt-X Quitter"));
  const std::vector<std::string> rows = tmux.Capture();
  ASSERT_GE(rows.size(), 25u);
  EXPECT_EQ(rows[0].rfind("Système expert \"Lisdor\" 2.6 (00.08)", 0), 0u) << rows[0];
  EXPECT_NE(rows[0].find(" 2026 "), std::string::npos) << rows[0];  // the clock's year
  EXPECT_EQ(rows[1], "LE NOM DU LOGICIEL.");
  EXPECT_EQ(rows[10], "LE BUT ET L'UTILITÉ DE L'OUTIL.");
  EXPECT_EQ(rows[11],
            "   - Le but du logiciel est de faciliter la tâche à ceux qui veulent pratiquer");
  EXPECT_EQ(rows[18], "STATUT DU PRODUIT.");
  EXPECT_EQ(rows[24].rfind(" Alt-X Quitter │ F1 Début │", 0), 0u) << rows[24];
  // Colours: black on green for the title and status lines, white on blue for the text.
  const std::vector<std::string> coloured = tmux.CaptureWithColours();
  ASSERT_GE(coloured.size(), 25u);
  EXPECT_NE(coloured[0].find("42m"), std::string::npos) << coloured[0];
  EXPECT_NE(coloured[1].find("44m"), std::string::npos) << coloured[1];
  EXPECT_NE(coloured[24].find("42m"), std::string::npos) << coloured[24];

  tmux.SendKeys("M-x");
  ASSERT_TRUE(tmux.WaitFor("EXIT=0"));
  // The terminal is back in its normal mode: echo and line editing on.
  std::string stty;
  for (int i = 0; i < 40 && stty.empty(); ++i) {
    stty = test::ReadFile("stty.txt");
    if (stty.empty()) usleep(50000);
  }
  EXPECT_NE(stty.find(" icanon"), std::string::npos) << stty;
  EXPECT_EQ(stty.find("-icanon"), std::string::npos) << stty;
  EXPECT_EQ(stty.find("-echo "), std::string::npos) << stty;
}

TEST(WelcomeEndToEnd, FramesAndSignsShowAsTheirGlyphs) {
  if (!test::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  test::TempFolder dir;
  if (!CopyData(dir.path())) GTEST_SKIP() << "data/ does not hold the built data files";
  const std::string lisdor = std::string(LISDOR_BINARY_DIR) + "/lisdor";
  test::TmuxSession tmux(dir.path().string(), lisdor + "; echo EXIT=$?; sleep 60");
  ASSERT_TRUE(tmux.WaitFor("Alt-X Quitter"));
  // F1 opens the profile screen; a typed letter brings the Enter sign into the status line.
  tmux.SendKeys("F1");
  ASSERT_TRUE(tmux.WaitFor("Profil de :"));
  tmux.SendKeys("d");
  ASSERT_TRUE(tmux.WaitFor("◄┘ Envoi"));
  const std::vector<std::string> rows = tmux.Capture();
  ASSERT_GE(rows.size(), 25u);
  EXPECT_EQ(rows[1].rfind("╔═", 0), 0u) << rows[1];
  EXPECT_EQ(rows[2].rfind("║", 0), 0u) << rows[2];
  EXPECT_EQ(rows[23].rfind("╚═", 0), 0u) << rows[23];
  EXPECT_NE(rows[24].find("Nom du patient │ ◄┘ Envoi"), std::string::npos) << rows[24];
  // Enter opens the questionnaire, whose hint shows the arrows.
  tmux.SendKeys("Enter");
  EXPECT_TRUE(tmux.WaitFor("A..Z Index │ ↑↓ Choisir │ ◄┘ Envoi"));
  tmux.SendKeys("M-x");
  EXPECT_TRUE(tmux.WaitFor("EXIT=0"));
}

TEST(WelcomeEndToEnd, ANarrowTerminalShowsTheWholeNoticeUntilItIsWidened) {
  if (!test::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  test::TempFolder dir;
  if (!CopyData(dir.path())) GTEST_SKIP() << "data/ does not hold the built data files";
  const std::string lisdor = std::string(LISDOR_BINARY_DIR) + "/lisdor";
  test::TmuxSession tmux(dir.path().string(), lisdor + "; echo EXIT=$?; sleep 60", 40, 12);
  ASSERT_TRUE(tmux.WaitFor("Agrandissez la"));
  // Every word of the notice shows, none cut at the right edge.
  std::string notice;
  for (const std::string& row : tmux.Capture()) notice += row + " ";
  for (const char* word :
       {"Lisdor", "terminal", "colonnes", "lignes", "moins.", "continuer.", "Alt-X", "quitter."}) {
    EXPECT_NE(notice.find(word), std::string::npos) << word << " in " << notice;
  }
  // Keys typed on the notice are dropped (but Alt-X); once the terminal is large enough the
  // program shows, still on the welcome screen.
  tmux.SendKeys("F1");
  // Let the key reach the program before the resize does: tmux orders the two itself.
  usleep(300000);
  tmux.Resize(80, 25);
  ASSERT_TRUE(tmux.WaitFor("F1 Début"));
  EXPECT_TRUE(tmux.WaitFor("LE NOM DU LOGICIEL."));
  tmux.SendKeys("M-x");
  EXPECT_TRUE(tmux.WaitFor("EXIT=0"));
}

TEST(WelcomeEndToEnd, AltXLeavesTheNoticeOfATerminalBelowEightyByTwentyFour) {
  if (!test::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  test::TempFolder dir;
  if (!CopyData(dir.path())) GTEST_SKIP() << "data/ does not hold the built data files";
  const std::string lisdor = std::string(LISDOR_BINARY_DIR) + "/lisdor";
  test::TmuxSession tmux(dir.path().string(), lisdor + "; echo EXIT=$?; sleep 60", 80, 23);
  ASSERT_TRUE(tmux.WaitFor("Lisdor demande un terminal de 80 colonnes sur 24 lignes au moins."));
  ASSERT_TRUE(tmux.WaitFor("Alt-X pour quitter."));
  tmux.SendKeys("M-x");
  EXPECT_TRUE(tmux.WaitFor("EXIT=0"));
}

}  // namespace
}  // namespace lisdor
