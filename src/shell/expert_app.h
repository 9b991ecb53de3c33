#pragma once
// The application object: the title line (row 0), the desktop and the status line (last
// row) on the drawn area of the screen; the source of all events (one pending event, the
// keyboard), the idle work (clock, status line, the periodic save), and the help context
// that selects the status line's keys and hint.
//
// The drawn area is 80 x 25 on a screen of 25 rows or more, centred on a larger one, so that
// every window and dialog stands where it stands on 80 x 25. On a screen of 24 rows it is
// 80 x 24: the title line gives up its row (it is not shown; the printout still takes its
// text), the desktop keeps its 23 rows from row 0 and the status line is row 23.

#include <cstdint>
#include <memory>
#include <string>

#include "shell/expert_desktop.h"
#include "tv/group.h"
#include "tv/screen.h"
#include "tv/terminal.h"

namespace lisdor {

class TTitleLine;
class TExpertStatusLine;
class TWelcomeWindow;

class TExpertApp;

struct AppOptions {
  // Number of command-line arguments; any selects the monochrome set-up.
  int argCount = 0;
  // The end of construction once the views stand (the program passes StartUp, which loads
  // the data files); without it the application goes straight to the welcome context.
  int (*finishInit)(TExpertApp&) = nullptr;
  // The calls into the layers above, given by the wiring; one left empty does nothing.
  // The case flow, started by cmBegin on the welcome screen; returns the command that ended
  // it (cmQuit or cmCancel).
  int (*runCase)() = nullptr;
  // The save of the working case by the two-minute rule of Idle.
  void (*idleSave)() = nullptr;
  // The patient's name (CP850) for the profile title.
  std::string (*patientName)() = nullptr;
  // The last write before cmQuit ends the program (not asked when a signal ends it); false
  // keeps the program running.
  bool (*mayEnd)() = nullptr;
};

class TExpertApp : public TGroup {
 public:
  // Builds the title line, desktop, status line and welcome window on terminal, then runs
  // finishInit, or else sets hcWelcome and runs Idle once. Becomes the application that
  // App() returns.
  TExpertApp(Terminal& terminal, AppOptions appOptions = {});
  // Disposes of the welcome window, status line, desktop and title line.
  ~TExpertApp() override;

  // The pending event if any; else a key from the terminal (waiting at most until the next
  // second), or Idle when none came. A key press first goes to the status line.
  void GetEvent(TEvent& event) override;
  // Keeps the event as the one pending event (a second call replaces the first).
  void PutEvent(const TEvent& event) override;
  const TPalette* GetPalette() const override;
  // Alt-1..9 as cmSelectWindowNum; group handling; cmQuit ends Run; cmBegin under
  // hcWelcome runs the case flow.
  void HandleEvent(TEvent& event) override;

  // Chooses ShadowSize, ShowMarkers and AppPalette from the terminal and the arguments.
  virtual void InitScreen();
  virtual void InitTitleLine();
  virtual void InitDesktop();
  virtual void InitStatusLine();
  // The two-minute rule of the periodic save, the clock, the status line; then the screen
  // is shown (so that a long step calling Idle shows its progress).
  virtual void Idle();
  // The modal loop, ended by cmQuit. Returns the command that ended it.
  virtual uint16_t Run();

  // Shows the program title (helpContext <= 2000) or the patient's profile title, then
  // brings the clock up to date.
  void SetTitle(uint16_t helpContext);
  uint16_t HelpCtx() const { return helpCtx; }
  void SetHelpCtx(uint16_t context) { helpCtx = context; }
  // Redraws every view of the application.
  void RedrawAll();
  // The drawn area for a screen of that size (see the file's opening comment).
  static TRect DrawnArea(TPoint screenSize);
  // True when the title line has a row of its own (the drawn area has 25 rows).
  bool TitleShown() const { return size.y > kShortHeight; }
  // Brings the status line to the help context in force and sends what was drawn to the
  // terminal (GetEvent does it before waiting for a key; a step that changes the help
  // context while no key is read calls it to show the new status line at once).
  void Present();

  TExpertDesktop* Desktop() const { return desktop_; }
  TTitleLine* TitleLine() const { return titleLine_; }
  TExpertStatusLine* StatusLine() const { return statusLine_; }
  TWelcomeWindow* WelcomeWindow() const { return welcomeWindow_; }
  Terminal& terminal() { return terminal_; }
  TScreen& screen() { return screen_; }
  int ArgCount() const { return options_.argCount; }

  // The module state of the event source, visible for tests.
  bool EventSeen() const { return eventSeen_; }
  int IdleMinute() const { return idleMinute_; }

 private:
  // True when cmQuit may end the program (the mayEnd option, skipped at a signal).
  bool MayEnd();
  void Resized();
  // Puts the title line, the desktop and the status line on the rows of the drawn area.
  void LayOut();

  static constexpr int kShortHeight = 24;
  void TakeShutdownSignal();

  Terminal& terminal_;
  TScreen screen_;
  AppOptions options_;
  TTitleLine* titleLine_ = nullptr;
  TExpertDesktop* desktop_ = nullptr;
  TExpertStatusLine* statusLine_ = nullptr;
  TWelcomeWindow* welcomeWindow_ = nullptr;
  TEvent pending_;
  bool eventSeen_ = false;
  int idleMinute_ = 0;
  long shutdownEvents_ = 0;
};

// The running application (there is one at a time).
TExpertApp& App();
// True while an application exists.
bool HaveApp();

}  // namespace lisdor
