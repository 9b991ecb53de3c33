#pragma once
// The terminal of the real program, on ncursesw: CP850 cells shown as Unicode (or plain
// ASCII when the locale is not UTF-8), the 16 DOS colours on the terminal's colours, keys
// read from standard input without spinning and decoded to DOS codes, a notice while the
// terminal is smaller than 80 x 24 (from which Alt-X ends the program), and the terminal
// restored on every way out.

#include <memory>

#include "tv/terminal.h"

namespace lisdor {

class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal; registers the restore with the fatal error report and for
  // SIGINT, SIGTERM and SIGHUP (which make ReadKey return kbShutdown).
  NcursesTerminal();
  // Restores the terminal.
  ~NcursesTerminal() override;

  TPoint Size() const override;
  ColourMode Mode() const override;
  void WriteCells(int col, int row, std::span<const TCell> cells) override;
  void SetCursor(int col, int row, bool visible) override;
  void Flush() override;
  uint16_t ReadKey(int timeoutMs) override;
  void Beep() override;
  int ShutdownSignal() const override;
  bool QuitWithoutScreen() const override;

  // Gives the terminal back (idempotent); safe to call from the fatal error report.
  static void Restore();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace lisdor
