// The real lisdor-tool's command line: help, a clear French message with status 2 for
// what it does not understand, and a failure, never a success, when its output cannot be
// written or its input read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

using test::Outcome;

// Standard error is read with standard output, before redirect (say " >/dev/full") applies.
Outcome RunTool(const std::string& arguments, const std::string& redirect = "") {
  return test::RunShell(std::string(LISDOR_BINARY_DIR) + "/lisdor-tool " + arguments + " 2>&1" +
                        redirect);
}

// Runs lisdor-tool with its standard output on a pipe whose reading end is closed already;
// the output is standard error only.
Outcome RunIntoClosedPipe(const std::vector<std::string>& arguments) {
  const std::string tool = std::string(LISDOR_BINARY_DIR) + "/lisdor-tool";
  std::vector<char*> argv{const_cast<char*>(tool.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  Outcome o;
  if (pipe(out) != 0) return o;
  close(out[0]);
  const pid_t child = fork();
  if (child == 0) {
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out[1], 1);
    dup2(err, 2);
    execv(tool.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  int raw = 0;
  waitpid(child, &raw, 0);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.output = test::ReadFile("stderr.txt");
  return o;
}

// The supplied data files, copied into the current folder.
void CopySuppliedData() {
  for (const char* name : {"QUEST-fr.Txt", "INDEX-fr.Txt", "Passage6.Dta", "MMH.Lsr"}) {
    std::filesystem::copy_file(std::filesystem::path(LISDOR_SOURCE_DIR) / "data" / name, name);
  }
}

TEST(ToolCommandLine, HelpListsTheCommandsInFrench) {
  test::TempFolder dir;
  const Outcome help = RunTool("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("usage : lisdor-tool COMMANDE"), std::string::npos) << help.output;
  for (const char* command : {"compare --answers", "check", "build-data", "evaluate"}) {
    EXPECT_NE(help.output.find(command), std::string::npos) << command;
  }
}

TEST(ToolCommandLine, WhatItDoesNotUnderstandEndsWithStatusTwoAndAFrenchMessage) {
  test::TempFolder dir;
  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"", "lisdor-tool : il manque la commande"},
      {"frobnicate", "lisdor-tool : commande inconnue « frobnicate »"},
      {"compare", "lisdor-tool compare : il manque --answers ou --batch"},
      {"compare --answers 12", "les réponses doivent compter 278 caractères"},
      {"compare --answers 12a", "le caractère 3 (« a ») n'est ni « - » ni un chiffre"},
      {"compare --answers 1 --answers 2", "--answers est donné deux fois"},
      {"compare --answers", "il manque les réponses après --answers"},
      {"compare --batch --json --answers x", "--batch et --answers s'excluent"},
      {"compare --jsn", "argument inconnu « --jsn »"},
      {"check now", "lisdor-tool check : argument inconnu « now »"},
  };
  for (const Case& c : cases) {
    const Outcome o = RunTool(c.arguments);
    EXPECT_EQ(o.status, 2) << c.arguments;
    EXPECT_NE(o.output.find(c.message), std::string::npos) << c.arguments << ": " << o.output;
  }
}

TEST(ToolCommandLine, AnOutputThatCannotBeWrittenIsAFailureSaidInFrench) {
  test::TempFolder dir;
  CopySuppliedData();
  const std::string answers = "compare --answers " + std::string(278, '-').replace(3, 1, "7");
  for (const std::string& arguments : {std::string("--help"), answers, answers + " --json"}) {
    const Outcome full = RunTool(arguments, " >/dev/full");
    EXPECT_EQ(full.status, 1) << arguments;
    EXPECT_NE(full.output.find("la sortie ne peut pas être écrite : le disque est plein."),
              std::string::npos)
        << arguments << ": " << full.output;
  }
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"--version"},
        std::vector<std::string>{"compare", "--answers", std::string(278, '5')}}) {
    const Outcome closed = RunIntoClosedPipe(arguments);
    EXPECT_EQ(closed.status, 1) << arguments[0];
    EXPECT_NE(closed.output.find("la sortie ne peut pas être écrite : la sortie a été fermée."),
              std::string::npos)
        << arguments[0] << ": " << closed.output;
  }
}

// Past a file-size limit a write fails with EFBIG; the process is not killed by SIGXFSZ.
TEST(ToolCommandLine, AFileSizeLimitIsAFailureSaidInFrench) {
  test::TempFolder dir;
  const Outcome o = test::RunShell("ulimit -f 0; " + std::string(LISDOR_BINARY_DIR) +
                                   "/lisdor-tool --help 2>&1 >limited.txt");
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find("la taille de fichier permise est dépassée"), std::string::npos)
      << o.output;
}

TEST(ToolCommandLine, AFolderAsStandardInputIsAFailureSaidInFrench) {
  test::TempFolder dir;
  CopySuppliedData();
  const Outcome o = RunTool("compare --batch < .");
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("lisdor-tool compare : l'entrée standard est un dossier"),
            std::string::npos)
      << o.output;
  EXPECT_EQ(o.output.find("{"), std::string::npos) << o.output;  // no result line
}

}  // namespace
}  // namespace lisdor
