#pragma once
// Steps of a practitioner's road shared by the end-to-end tests.

#include <filesystem>
#include <string>

#include "tmux_fixture.h"

namespace lisdor::test {

// A stand-in spooler lp in folder/bin (to put first on PATH) that keeps what is printed;
// returns the file that receives it.
std::string InstallStandInSpooler(const std::filesystem::path& folder);

// From the welcome screen to the first symptom page of a new case for the patient name.
void OpenSymptomPage(TmuxSession& tmux, const std::string& name);

}  // namespace lisdor::test
