#pragma once
// Runs a command line through the shell for the tests that drive the real programs.

#include <string>

namespace lisdor::test {

struct Outcome {
  int status = -1;     // the exit status; -1 when the command did not end normally
  std::string output;  // what it wrote on standard output
};

Outcome RunShell(const std::string& command);

// s in single quotes for the shell.
std::string ShellQuote(const std::string& s);

}  // namespace lisdor::test
