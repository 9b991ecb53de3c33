// Every #include "..." under src/ points down or across the order of layers
// platform <- tv <- shell <- questionnaire <- records <- analysis <- followup <- app, the
// cores (questionnaire, records, analysis, followup outside their screens/) use no screen,
// shell or tv, and the tool uses the cores only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder may include folders of equal or lower rank, so records (4) may use questionnaire (3)
// but not the reverse.
const std::map<std::string, int> kRank = {
    {"platform", 0}, {"tv", 1},       {"shell", 2}, {"questionnaire", 3},
    {"records", 4},  {"analysis", 5}, {"followup", 6}, {"app", 7}};

struct Place {
  std::string top;  // the folder under src/
  bool screens;     // under a screens/ folder
};

// "records/screens/record_calls.h" gives top "records" and screens true. A path without a slash
// becomes its own top, since substr with npos takes it whole.
Place PlaceOf(const std::string& path) {
  const auto slash = path.find('/');
  return {path.substr(0, slash), path.find("/screens/") != std::string::npos};
}

bool IsCore(const Place& p) {
  return !p.screens && (p.top == "questionnaire" || p.top == "records" || p.top == "analysis" ||
                          p.top == "followup");
}

// Why file (a path under src/) may not include target, or "" when it may.
std::string Fault(const std::string& file, const std::string& target) {
  const Place from = PlaceOf(file);
  const Place to = PlaceOf(target);
  // Tested before the rank lookup because tool is not in kRank and would otherwise pass as an
  // unknown folder.
  if (from.top == "tool") {
    const bool allowed = to.top == "tool" || to.top == "platform" || IsCore(to);
    return allowed ? "" : "the tool uses the cores only";
  }
  // Folders without a rank, and bare file names, are not judged. The check also guarantees that
  // the at() calls below find their keys.
  if (!kRank.count(from.top) || !kRank.count(to.top)) return "";
  // Rank alone would let records (4) include shell (2), so cores need this stricter rule. A core
  // that includes a core passes here and still meets the rank test below.
  if (IsCore(from) && !(to.top == "platform" || IsCore(to))) {
    return "a core uses no screen, shell or tv";
  }
  if (kRank.at(to.top) > kRank.at(from.top)) return "runs up a layer";
  return "";
}

TEST(IncludeLayers, TheRuleItselfSeesEachKindOfFault) {
  const struct {
    const char* file;
    const char* target;
    bool fault;
  } cases[] = {
      {"shell/expert_app.cpp", "tv/view.h", false},
      {"shell/expert_app.cpp", "questionnaire/case_state.h", true},
      {"questionnaire/screens/level_window.cpp", "analysis/screens/summary_screen.h", true},
      {"analysis/screens/case_flow.cpp", "records/screens/record_calls.h", false},
      {"records/record_ops.cpp", "shell/message_box.h", true},
      {"analysis/comparison.cpp", "questionnaire/screens/answer_column.h", true},
      {"analysis/comparison.cpp", "questionnaire/case_state.h", false},
      {"tool/compare_command.cpp", "analysis/comparison.h", false},
      {"tool/compare_command.cpp", "tv/keys.h", true},
      {"tool/compare_command.cpp", "app/start_up.h", true},
      {"app/start_up.cpp", "records/screens/record_calls.h", false},
      {"followup/followup_store.cpp", "tv/view.h", true},
      {"records/screens/record_list_window.cpp", "followup/screens/follow_up_window.h", true},
      {"tool/suivi_command.cpp", "followup/followup_store.h", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(!Fault(c.file, c.target).empty(), c.fault) << c.file << " -> " << c.target;
  }
}

TEST(IncludeLayers, NoIncludeUnderSrcBreaksTheOrder) {
  const fs::path src = fs::path(LISDOR_SOURCE_DIR) / "src";
  // Matches quoted includes only, at the start of a line. Group 1 is the path between the quotes,
  // which Fault reads as relative to src/.
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> faults;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    ++files;
    // generic_string gives forward slashes on every platform, which PlaceOf needs to split the
    // path.
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, m, include)) continue;
      // m points into line, so its capture must be used before the next getline changes line.
      const std::string why = Fault(file, m[1]);
      if (!why.empty()) faults.push_back(file + " -> " + m[1].str() + ": " + why);
    }
  }
  // Without files the loop finds no faults, and the test would pass having checked nothing.
  ASSERT_GT(files, 0) << "no sources under " << src;
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

}  // namespace
