/*
 * Plays the opening steps of a session by sending keys and waiting for a text that the next screen
 * shows, so that keys reach the screen they are meant for. SetUp fills the folder first; the tests
 * then start a TmuxSession and hand it to the helpers. A failed ASSERT_TRUE leaves only the helper
 * it stands in: the calling test goes on.
 */
#include "journey_fixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shipped_data.h"
#include "support/temp_folder.h"

namespace lisdor::test {

void JourneyTest::SetUp() {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  if (!ShippedDataBuilt()) GTEST_SKIP() << "data/ does not hold the built data files";
  CopyShippedData(dir_.path());
}

int RowHolding(const std::vector<std::string>& rows, const std::string& text) {
  for (size_t y = 0; y < rows.size(); ++y) {
    if (rows[y].find(text) != std::string::npos) return static_cast<int>(y);
  }
  return -1;
}

std::string InstallStandInSpooler(const std::filesystem::path& folder) {
  std::filesystem::create_directory(folder / "bin");
  const std::string printed = (folder / "printed.txt").string();
  const std::string lp = (folder / "bin" / "lp").string();
  WriteFile(lp, "#!/bin/sh\ncat > '" + printed + "'\n");
  // The shell passes over a file without execute permission when it looks along PATH.
  chmod(lp.c_str(), 0755);
  return printed;
}

void OpenSymptomPage(TmuxSession& tmux, const std::string& name) {
  ASSERT_TRUE(tmux.WaitFor("F1 "));
  tmux.SendKeys("F1");
  ASSERT_TRUE(tmux.WaitFor("Profil de : "));
  tmux.SendKeys(name);
  ASSERT_TRUE(tmux.WaitFor("Nouveau Nom"));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("A..Z Index"));
  tmux.SendKeys("Enter");
  // No text is awaited between the two Enter keys, so a fixed pause of 0.2 s keeps them apart.
  usleep(200000);
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Page 7"));
}

void OpenKnownRemedies(TmuxSession& tmux) {
  ASSERT_TRUE(tmux.WaitFor("F1 Début"));
  tmux.SendKeys("F1");
  ASSERT_TRUE(tmux.WaitFor("Profil de : "));
  tmux.SendKeys("F2");
  ASSERT_TRUE(tmux.WaitFor("-=- Les remèdes connus -=-"));
}

}  // namespace lisdor::test
