/*
 * Runs a command through popen and gathers its output in pieces until end of file, before pclose
 * gives the exit status.
 */
#include "shell_command.h"

#include <sys/wait.h>

#include <cstdio>

namespace lisdor::test {

Outcome RunShell(const std::string& command) {
  Outcome o;
  std::FILE* p = popen(command.c_str(), "r");
  if (p == nullptr) return o;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) o.output.append(buf, n);
  const int raw = pclose(p);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return o;
}

// A quote inside s closes the quoting, follows escaped and reopens it: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace lisdor::test
