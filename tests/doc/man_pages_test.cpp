// The manual pages render without a single warning from the formatter and hold the sections
// a reader looks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

struct ManPage {
  const char* file;
  std::vector<std::string> sections;
};

const std::vector<std::string> kCommonSections = {
    "NOM",           "SYNOPSIS",           "DESCRIPTION",   "FICHIERS",
    "ENVIRONNEMENT", "\"CODE DE SORTIE\"", "\"VOIR AUSSI\""};

const ManPage kPages[] = {
    {"lisdor.1", {"TOUCHES"}},
    {"lisdor-tool.1", {"COMMANDES"}},
};

std::string PagePath(const char* file) {
  return std::string(LISDOR_SOURCE_DIR) + "/doc/man/" + file;
}

TEST(ManPages, RenderWithoutWarnings) {
  for (const ManPage& page : kPages) {
    SCOPED_TRACE(page.file);
    // -k reads the UTF-8 source, -ww turns every warning on, -z keeps only the diagnostics.
    const test::Outcome groff = test::RunShell("groff -k -man -Tutf8 -ww -z " +
                                               test::ShellQuote(PagePath(page.file)) + " 2>&1");
    EXPECT_EQ(groff.status, 0) << "groff (paquet groff-base) a échoué : " << groff.output;
    EXPECT_EQ(groff.output, "");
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
