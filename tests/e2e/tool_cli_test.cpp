// The real lisdor-tool's command line: help, and a clear French message with status 2 for
// what it does not understand.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/temp_folder.h"

namespace lisdor {
namespace {

struct Outcome {
  int status = -1;
  std::string output;  // standard output and standard error together
};

Outcome RunTool(const std::string& arguments) {
  const std::string command =
      std::string(LISDOR_BINARY_DIR) + "/lisdor-tool " + arguments + " 2>&1";
  Outcome o;
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return o;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) o.output.append(buf, n);
  const int raw = pclose(p);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return o;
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

}  // namespace
}  // namespace lisdor
