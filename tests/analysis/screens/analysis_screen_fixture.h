#pragma once
// A temporary folder with the generated data files, loaded through the program's start-up
// on the memory terminal, for the screen tests of the case analysis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "analysis/data_folder.h"
#include "platform/clock.h"
#include "questionnaire/case_state.h"
#include "records/dossier_file.h"
#include "records/mmh_file.h"
#include "app/start_up.h"
#include "support/temp_folder.h"
#include "ui_support/ui_harness.h"

namespace lisdor::test {

class AnalysisScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMissingFiles();
    TheCase() = CaseState{};
    SetTestFreeHeap(int64_t{1} << 30);
  }
  void TearDown() override {
    ReleaseData();
    SetTestFreeHeap(std::nullopt);
  }
  // Writes Dossiers.Lsr with one case in its working record, as the idle save leaves it.
  static void WriteWorkingCase(const std::string& name, int32_t stamp, const CaseProfile& answers) {
    DossierImage image;
    InitEmptyImage(image);
    PatientName n = EmptyPatientName();
    std::copy(name.begin(), name.end(), n.begin());
    image.SetName(kWorkingSlot, n);
    image.SetStamp(kWorkingSlot, stamp);
    image.SetAnswers(kWorkingSlot, answers);
    WriteFile("Dossiers.Lsr",
              std::string(reinterpret_cast<const char*>(image.bytes()), kImageSize));
  }
  // Writes the data files and runs start-up on the harness's application.
  int LoadData(UiHarness& ui) {
    WriteDataFolder();
    return StartUp(ui.app());
  }

  TempFolder folder_;
};

// The output of the real lisdor-tool for a command line run in the current folder; nothing
// when the binary is not built.
inline std::optional<std::string> ToolOutput(const std::string& arguments) {
  const std::string tool = std::string(LISDOR_BINARY_DIR) + "/lisdor-tool";
  if (!FileExists(tool)) return std::nullopt;
  std::FILE* p = popen((tool + " " + arguments + " 2>/dev/null").c_str(), "r");
  if (p == nullptr) return std::nullopt;
  std::string out;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

}  // namespace lisdor::test
