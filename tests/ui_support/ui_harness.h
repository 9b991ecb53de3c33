#pragma once
// Runs the application on an 80 x 25 memory terminal for screen tests: a script of keys and
// checks, then rows of text and attributes read back. The application is wired to the
// subsystems as the program wires it. Sets a fixed clock (Wednesday 23 December 2026,
// 9:05:00) unless the test sets another.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/dos_time.h"
#include "shell/expert_app.h"
#include "tv/memory_terminal.h"

namespace lisdor::test {

// The harness's clock: Wednesday 23 December 2026, 9:05:00.
DateTime FixedTestTime();

class UiHarness {
 public:
  explicit UiHarness(AppOptions options = {}, ColourMode mode = ColourMode::kColour);
  ~UiHarness();
  UiHarness(const UiHarness&) = delete;
  UiHarness& operator=(const UiHarness&) = delete;

  TExpertApp& app() { return *app_; }
  MemoryTerminal& terminal() { return terminal_; }

  // Script steps, taken in order by the application's key reads.
  UiHarness& Keys(std::initializer_list<uint16_t> codes);
  // Each character of a UTF-8 text as the key that types it (CharKey of its CP850 byte).
  UiHarness& Type(std::string_view utf8);
  // A check run when the script reaches it, on the screen as it is then.
  UiHarness& Check(std::function<void()> check);

  // Runs body (a screen's controller, a message box, ...). When the script runs out before
  // body returns, the program is shut down: every modal loop returns cmQuit. The screen as
  // it was when the script ran out stays readable.
  void Run(const std::function<void()>& body);
  // Runs the application's own loop (the welcome screen) the same way; returns its command.
  uint16_t RunApp();

  // Row y as UTF-8 (80 characters), or with trailing blanks removed.
  std::string Row(int y) const { return terminal_.RowText(y); }
  std::string Trimmed(int y) const;
  // Rows from..to (inclusive), trimmed, joined with '\n'.
  std::string Rows(int from, int to) const;
  // Columns x..x+width-1 of row y as UTF-8.
  std::string Cols(int y, int x, int width) const;
  std::string RowCp850(int y) const { return terminal_.RowCp850(y); }
  uint8_t Attr(int x, int y) const { return terminal_.Cell(x, y).attr; }
  // True when some row holds the UTF-8 text.
  bool ScreenHas(std::string_view utf8) const;
  int Beeps() const { return terminal_.Beeps(); }

 private:
  MemoryTerminal terminal_;
  std::unique_ptr<TExpertApp> app_;
};

// Compares the whole screen (25 rows, trailing blanks removed, UTF-8) with a golden file;
// with LISDOR_UPDATE_GOLDEN=1 in the environment, writes the file instead.
::testing::AssertionResult ScreenMatchesGolden(const UiHarness& ui, const std::string& path);

}  // namespace lisdor::test
