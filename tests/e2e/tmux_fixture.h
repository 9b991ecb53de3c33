#pragma once
// A detached tmux session of a given size on a private server, running one command in a
// folder: keys sent with send-keys, the screen read with capture-pane.

#include <string>
#include <vector>

namespace lisdor::test {

class TmuxSession {
 public:
  // False when tmux cannot be run on this machine.
  static bool Available();

  TmuxSession(const std::string& folder, const std::string& command, int width = 80,
              int height = 25);
  // Kills the private server.
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Gives the window a new size (the program sees SIGWINCH).
  void Resize(int width, int height);
  // tmux send-keys with these key names ("M-x", "Escape", "F1", or literal text).
  void SendKeys(const std::string& keys);
  // The rows of the pane as UTF-8 text.
  std::vector<std::string> Capture() const;
  // The same with the colour escape sequences (capture-pane -e).
  std::vector<std::string> CaptureWithColours() const;
  // Waits up to timeoutMs for a row holding text; true when it came.
  bool WaitFor(const std::string& text, int timeoutMs = 15000) const;

 private:
  std::string Tmux(const std::string& args) const;
  static std::vector<std::string> Lines(const std::string& text);
  std::string socket_;
};

}  // namespace lisdor::test
