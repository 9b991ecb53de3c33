/*
 * Drives a terminal program through the tmux command line: each operation builds an argument
 * string, which Tmux runs through the shell on the session's own socket, handing back what was
 * printed. The constructor starts the session that the other calls name as "main". Errors are
 * dropped, so a failed command reads as empty output and shows up as a text that WaitFor does not
 * find.
 */
#include "tmux_fixture.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "support/text_lines.h"

namespace lisdor::test {
namespace {

// Makes s one word for the shell. A quote inside closes the quoting, adds an escaped quote and
// opens it again: l'an becomes 'l'\''an'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

std::string Run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
  }
  return out;
}

}  // namespace

bool TmuxSession::Available() {
  return std::system("tmux -V > /dev/null 2>&1") == 0;
}

TmuxSession::TmuxSession(const std::string& folder, const std::string& command, int width,
                         int height) {
  // The process id keeps test programs running side by side apart, the serial number the sessions
  // within one of them.
  static int serial = 0;
  socket_ = "lisdor-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
  Tmux("new-session -d -s main -x " + std::to_string(width) + " -y " + std::to_string(height) +
       " -c " + Quote(folder) + " " + Quote(command));
}

TmuxSession::~TmuxSession() {
  Tmux("kill-server");
}

std::string TmuxSession::Tmux(const std::string& args) const {
  return Run("tmux -L " + socket_ + " " + args + " 2>/dev/null");
}

void TmuxSession::Resize(int width, int height) {
  Tmux("resize-window -t main -x " + std::to_string(width) + " -y " + std::to_string(height));
}

void TmuxSession::SendKeys(const std::string& keys) {
  // The keys go unquoted through the shell: blanks separate key names.
  Tmux("send-keys -t main " + keys);
}

std::vector<std::string> TmuxSession::Capture() const {
  return Lines(Tmux("capture-pane -p -t main"));
}

std::vector<std::string> TmuxSession::CaptureWithColours() const {
  return Lines(Tmux("capture-pane -p -e -t main"));
}

std::vector<std::string> TmuxSession::Lines(const std::string& text) {
  return test::TextLines(text);
}

bool TmuxSession::WaitFor(const std::string& text, int timeoutMs) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The screen is read before the clock, so even a timeout of 0 looks once.
  do {
    for (const std::string& row : Capture())
      if (row.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

}  // namespace lisdor::test
