#pragma once
// Steps of a practitioner's road shared by the end-to-end tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tmux_fixture.h"

namespace lisdor::test {

// A journey's folder: the test is skipped without tmux or the built data, else the shipped
// data files are copied into dir_.
class JourneyTest : public ::testing::Test {
 protected:
  void SetUp() override;

  TempFolder dir_;
};

// The row of the screen holding text, or -1.
int RowHolding(const std::vector<std::string>& rows, const std::string& text);

// A stand-in spooler lp in folder/bin (to put first on PATH) that keeps what is printed;
// returns the file that receives it.
std::string InstallStandInSpooler(const std::filesystem::path& folder);

// From the welcome screen to the first symptom page of a new case for the patient name.
void OpenSymptomPage(TmuxSession& tmux, const std::string& name);

// From the welcome screen to the list of the known remedies (F1, then F2 on the name).
void OpenKnownRemedies(TmuxSession& tmux);

}  // namespace lisdor::test
