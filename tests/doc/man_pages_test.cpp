// The manual pages render without a single warning from the formatter and hold the sections
// a reader looks for.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace lisdor {
namespace {

struct ManPage {
  const char* file;
  std::vector<std::string> sections;
};

const std::vector<std::string> kCommonSections = {
    "NOM", "SYNOPSIS", "DESCRIPTION", "FICHIERS", "ENVIRONNEMENT", "\"CODE DE SORTIE\"",
    "\"VOIR AUSSI\""};

const ManPage kPages[] = {
    {"lisdor.1", {"TOUCHES"}},
    {"lisdor-tool.1", {"COMMANDES"}},
};

std::string PagePath(const char* file) {
  return std::string(LISDOR_SOURCE_DIR) + "/doc/man/" + file;
}

// Standard output and error of a command run by the shell, with its exit status.
std::string RunShell(const std::string& command, int& status) {
  std::string out;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) {
    status = -1;
    return out;
  }
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  status = pclose(p);
  return out;
}

TEST(ManPages, RenderWithoutWarnings) {
  for (const ManPage& page : kPages) {
    SCOPED_TRACE(page.file);
    int status = 0;
    // -k reads the UTF-8 source, -ww turns every warning on, -z keeps only the diagnostics.
    const std::string diagnostics =
        RunShell("groff -k -man -Tutf8 -ww -z '" + PagePath(page.file) + "'", status);
    EXPECT_EQ(status, 0) << "groff (paquet groff-base) a échoué : " << diagnostics;
    EXPECT_EQ(diagnostics, "");
  }
}

TEST(ManPages, HoldTheUsualSections) {
  for (const ManPage& page : kPages) {
    SCOPED_TRACE(page.file);
    const std::string source = test::ReadFile(PagePath(page.file));
    ASSERT_FALSE(source.empty());
    std::vector<std::string> sections = kCommonSections;
    sections.insert(sections.end(), page.sections.begin(), page.sections.end());
    for (const std::string& s : sections) {
      EXPECT_NE(source.find("\n.SH " + s + "\n"), std::string::npos) << "section " << s;
    }
  }
}

}  // namespace
}  // namespace lisdor
