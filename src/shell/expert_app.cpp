#include "shell/expert_app.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/cp850.h"
#include "shell/app_palettes.h"
#include "shell/commands.h"
#include "shell/expert_desktop.h"
#include "shell/expert_status_line.h"
#include "shell/shutdown_hook.h"
#include "shell/title_line.h"
#include "shell/version.h"
#include "shell/welcome_window.h"
#include "tv/screen_mode.h"

namespace lisdor {
namespace {

TExpertApp* application = nullptr;

// More cmQuit events than any chain of modal loops needs to close: a loop that does not
// end on cmQuit would otherwise keep a shut-down program alive.
constexpr long kMaxShutdownEvents = 100000;

// Milliseconds to the next second of the real clock, so the clock's separator blinks on
// time while the program sleeps in between.
int MsToNextSecond() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto ms = duration_cast<milliseconds>(now).count() % 1000;
  return static_cast<int>(1000 - ms) + 5;
}

// The program title for contexts up to 2000, the patient's profile title above (CP850).
std::string TitleFor(uint16_t helpContext, std::string (*patientName)()) {
  if (helpContext > 2000) {
    return Utf8ToCp850("S.E.Lisdor.   Profil de : ") + (patientName ? patientName() : "");
  }
  return Utf8ToCp850("Système expert \"Lisdor\" ") + std::string(VersionText);
}

}  // namespace

TExpertApp& App() {
  if (!application) {
    std::fputs("lisdor: no application\n", stderr);
    std::abort();
  }
  return *application;
}

bool HaveApp() {
  return application != nullptr;
}

TRect TExpertApp::DrawnArea(TPoint screenSize) {
  constexpr int kWidth = 80;
  constexpr int kHeight = 25;
  const int h = screenSize.y >= kHeight ? kHeight : kShortHeight;
  TRect r(0, 0, kWidth, h);
  r.Move(std::max(0, (screenSize.x - kWidth) / 2), std::max(0, (screenSize.y - h) / 2));
  return r;
}

TExpertApp::TExpertApp(Terminal& terminal, AppOptions appOptions)
    : TGroup(DrawnArea(terminal.Size())),
      terminal_(terminal),
      screen_(terminal),
      options_(appOptions) {
  application = this;
  helpCtx = hcStartup;
  InitScreen();
  state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  options = 0;
  SetScreen(&screen_);
  InitTitleLine();
  InitDesktop();
  InitStatusLine();
  if (titleLine_ && !titleLine_->owner) Insert(titleLine_);
  if (desktop_ && !desktop_->owner) Insert(desktop_);
  if (statusLine_ && !statusLine_->owner) Insert(statusLine_);
  if (desktop_) {
    welcomeWindow_ = new TWelcomeWindow(GetExtent());
    desktop_->Insert(welcomeWindow_);
  }
  if (options_.finishInit) {
    options_.finishInit(*this);
  } else {
    helpCtx = hcWelcome;
    Idle();
  }
  Present();
}

TExpertApp::~TExpertApp() {
  // Nothing is drawn while the application comes apart.
  SetScreen(nullptr);
  delete welcomeWindow_;
  welcomeWindow_ = nullptr;
  delete statusLine_;
  statusLine_ = nullptr;
  delete desktop_;
  desktop_ = nullptr;
  delete titleLine_;
  titleLine_ = nullptr;
  if (application == this) application = nullptr;
}

void TExpertApp::InitScreen() {
  if (terminal_.Mode() == ColourMode::kMonochrome || options_.argCount > 0) {
    ShadowSize = {0, 0};
    ShowMarkers = true;
    AppPalette = apMonochrome;
  } else {
    ShadowSize = {2, 1};
    ShowMarkers = false;
    AppPalette = terminal_.Mode() == ColourMode::kBlackWhite ? apBlackWhite : apColor;
  }
}

void TExpertApp::InitTitleLine() {
  titleLine_ = new TTitleLine(TRect(0, 0, size.x, 1));
  if (!TitleShown()) titleLine_->state = static_cast<uint16_t>(titleLine_->state & ~sfVisible);
  Insert(titleLine_);
  SetTitle(titleLine_->helpCtx);
}

void TExpertApp::InitDesktop() {
  desktop_ = new TExpertDesktop(TRect(0, TitleShown() ? 1 : 0, size.x, size.y - 1));
}

void TExpertApp::InitStatusLine() {
  delete statusLine_;
  statusLine_ = new TExpertStatusLine(TRect(0, size.y - 1, size.x, size.y));
  Insert(statusLine_);
}

const TPalette* TExpertApp::GetPalette() const {
  switch (AppPalette) {
    case apBlackWhite:
      return &BlackWhiteAppPalette();
    case apMonochrome:
      return &MonochromeAppPalette();
    default:
      return &ColourAppPalette();
  }
}

void TExpertApp::GetEvent(TEvent& event) {
  if (pending_.what != evNothing) {
    event = pending_;
    pending_ = TEvent{};
    eventSeen_ = true;
  } else if (ShutdownRequested()) {
    if (++shutdownEvents_ > kMaxShutdownEvents) {
      std::fputs("lisdor: a modal loop does not end on cmQuit\n", stderr);
      std::abort();
    }
    event = TEvent::Command(cmQuit);
    return;
  } else {
    shutdownEvents_ = 0;
    Present();
    const uint16_t key = terminal_.ReadKey(MsToNextSecond());
    switch (key) {
      case kbNoKey:
        event = TEvent{};
        Idle();
        return;
      case kbResized:
        event = TEvent{};
        Resized();
        return;
      case kbShutdown:
        TakeShutdownSignal();
        event = TEvent::Command(cmQuit);
        return;
      default:
        event = TEvent::Key(key);
        eventSeen_ = true;
        break;
    }
  }
  if (event.what == evKeyDown && statusLine_) {
    // The keys in force are those of the current help context, even when no idle call
    // came since it changed.
    statusLine_->Update(helpCtx);
    statusLine_->HandleEvent(event);
  }
}

bool TExpertApp::MayEnd() {
  return ShutdownRequested() || options_.mayEnd == nullptr || options_.mayEnd();
}

void TExpertApp::PutEvent(const TEvent& event) {
  pending_ = event;
}

void TExpertApp::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown) {
    const char c = GetAltChar(event.keyCode);
    if (c >= '1' && c <= '9' && desktop_) {
      TEvent b = TEvent::Broadcast(cmSelectWindowNum, c - '0');
      desktop_->HandleEvent(b);
      if (b.what == evNothing) ClearEvent(event);
    }
  }
  TGroup::HandleEvent(event);
  if (event.what == evCommand && event.command == cmQuit) {
    if (MayEnd()) EndModal(cmQuit);
    ClearEvent(event);
  }
  if (event.what == evCommand && event.command == cmBegin && helpCtx == hcWelcome &&
      options_.runCase) {
    const int ended = options_.runCase();
    ClearEvent(event);
    SetTitle(helpCtx);
    RedrawAll();
    // Alt-X inside the case flow ends the program, not only the case.
    if (ended == cmQuit && MayEnd()) EndModal(cmQuit);
  }
}

void TExpertApp::Idle() {
  TClockView* clock = titleLine_ ? titleLine_->clock : nullptr;
  if (eventSeen_) {
    idleMinute_ = clock ? clock->lastMinute : 0;
    eventSeen_ = false;
  } else {
    const int m = clock ? clock->lastMinute : 0;
    if (m != idleMinute_ && m - idleMinute_ != 1) {
      if (options_.idleSave) options_.idleSave();
      eventSeen_ = true;
    }
  }
  if (clock) clock->UpdateClock();
  if (statusLine_) statusLine_->Update(helpCtx);
  // Start-up and long steps call Idle by hand to show progress: show it at once.
  Present();
}

uint16_t TExpertApp::Run() {
  return Execute();
}

void TExpertApp::SetTitle(uint16_t helpContext) {
  if (!titleLine_) return;
  titleLine_->SetText(TitleFor(helpContext, options_.patientName));
  if (titleLine_->clock) titleLine_->clock->UpdateClock();
}

void TExpertApp::RedrawAll() {
  screen_.Invalidate();
  DrawView();
}

void TExpertApp::Present() {
  // The status line shown is always that of the help context in force.
  if (statusLine_) statusLine_->Update(helpCtx);
  // The cursor is the focused view's, when it shows one.
  TView* v = this;
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (!g->Current()) break;
    v = g->Current();
  }
  bool visible = false;
  TPoint at{0, 0};
  if (v != this && (v->state & sfCursorVis) && v->Focused() &&
      TRect(0, 0, v->size.x, v->size.y).Contains(v->cursor)) {
    at = v->MakeGlobal(v->cursor);
    visible = true;
  }
  screen_.SetCursor(at.x, at.y, visible);
  screen_.Present();
}

void TExpertApp::Resized() {
  screen_.Resize();
  // The windows over the title line follow a change of height by their grow mode; the
  // title line, the desktop and the status line take their rows again.
  ChangeBounds(DrawnArea(terminal_.Size()));
  LayOut();
  RedrawAll();
}

void TExpertApp::LayOut() {
  if (titleLine_) {
    titleLine_->state = static_cast<uint16_t>(TitleShown() ? titleLine_->state | sfVisible
                                                           : titleLine_->state & ~sfVisible);
  }
  if (desktop_) desktop_->ChangeBounds(TRect(0, TitleShown() ? 1 : 0, size.x, size.y - 1));
  if (statusLine_) statusLine_->ChangeBounds(TRect(0, size.y - 1, size.x, size.y));
}

void TExpertApp::TakeShutdownSignal() {
  // No question can be seen on the way out: the working case is saved as it stands.
  if (terminal_.ShutdownSignal() != 0 || terminal_.QuitWithoutScreen()) RunShutdownHook();
  RequestShutdown(true);
}

}  // namespace lisdor
