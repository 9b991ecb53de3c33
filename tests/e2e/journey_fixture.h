#pragma once
// Steps of a practitioner's road shared by the end-to-end tests.

#include <string>

#include "tmux_fixture.h"

namespace lisdor::test {

// From the welcome screen to the first symptom page of a new case for the patient name.
void OpenSymptomPage(TmuxSession& tmux, const std::string& name);

}  // namespace lisdor::test
