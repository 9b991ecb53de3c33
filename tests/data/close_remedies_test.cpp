// The remedies that the data leaves close (vectors correlated above 0.80, or one picture
// nearly a copy of another) are named in the data README with the reason the sources give:
// a data change that makes a new close pair fails here until the README names it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "tool/data/evaluate.h"
#include "tool/data/near_copies.h"
#include "tool/data/source_text.h"

namespace lisdor::data {
namespace {

const std::string kRoot = LISDOR_SOURCE_DIR;

// The items of the README's list of close remedies, each item's lines joined.
std::vector<std::string> NamedGroups() {
  const auto text = ReadWholeFile(kRoot + "/data/README.md");
  std::vector<std::string> groups;
  if (!text) return groups;
  std::istringstream in(*text);
  std::string line;
  bool inList = false;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) inList = line == "### Remèdes proches";
    if (!inList) continue;
    if (line.rfind("- ", 0) == 0) {
      groups.push_back(line);
    } else if (!groups.empty() && line.rfind("  ", 0) == 0) {
      groups.back() += " " + line.substr(2);
    }
  }
  return groups;
}

bool NamedTogether(const std::vector<std::string>& groups, const std::string& a,
                   const std::string& b) {
  for (const std::string& g : groups) {
    if (g.find(a) != std::string::npos && g.find(b) != std::string::npos) return true;
  }
  return false;
}

TEST(CloseRemedies, EveryClosePairAndNearCopyIsNamedInTheReadme) {
  EvaluationData d;
  ASSERT_EQ(LoadEvaluationData(kRoot + "/data", d), "");
  const std::vector<std::string> groups = NamedGroups();
  ASSERT_FALSE(groups.empty());
  auto name = [&](int n) { return Cp850ToUtf8(d.names[static_cast<size_t>(n - 1)]); };
  for (const Evaluation::ClosePair& p : ClosePairs(*d.remedy)) {
    EXPECT_TRUE(NamedTogether(groups, name(p.a), name(p.b)))
        << name(p.a) << " et " << name(p.b) << " (" << p.correlation << ")";
  }
  for (const NearCopy& c : NearCopies(d.profiles)) {
    EXPECT_TRUE(NamedTogether(groups, name(c.remedy), name(c.other)))
        << name(c.remedy) << " dans " << name(c.other);
  }
}

}  // namespace
}  // namespace lisdor::data
