#pragma once
// Record files and global state for the records screen tests.

#include <string>
#include <vector>

#include "questionnaire/case_state.h"
#include "ui_support/ui_harness.h"

namespace lisdor::test {

// Writes Dossiers.Lsr holding the names (in the order given, all stored at 5 March 1991
// 9:07) and opens it as the program's records file, silently.
void OpenDossiers(const std::vector<std::string>& names);
// The same for MMH.Lsr and the program's remedies file.
void OpenMmh(const std::vector<std::string>& names);
// The fresh current case of a new run, with a questionnaire of 278 symptoms.
void ResetCase();

// Row i (0..22) of a list's view as CP850: 36 columns from screen column 22.
std::string ListRow(const UiHarness& ui, int i);
// True when list row i is drawn highlighted.
bool Highlighted(const UiHarness& ui, int i);

// The name as a 20-character string.
std::string NameText(const PatientName& name);

}  // namespace lisdor::test
