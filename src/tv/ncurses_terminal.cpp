// The only file that includes the curses header.
#include "tv/ncurses_terminal.h"

#include <curses.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/fatal_error.h"
#include "platform/locale_text.h"
#include "tv/key_decoder.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

constexpr int kMinWidth = 80;
constexpr int kMinHeight = 24;

// Nothing resets this, so after an end signal or a lost terminal each later ReadKey returns
// kbShutdown at once.
volatile sig_atomic_t pendingSignal = 0;
volatile sig_atomic_t resizePending = 0;
// True from the moment curses holds the terminal until Restore gives it back, which lets Restore
// be called more than once.
bool active = false;
bool quitOnNotice = false;  // Alt-X was typed on the size notice

// Runs in signal context, where little is allowed, so it only stores the number; ReadKey acts on
// it at the start of its next pass.
void OnEndSignal(int sig) {
  pendingSignal = sig;
}
void OnResize(int) {
  resizePending = 1;
}

// Screen columns of a UTF-8 text (one a character).
int Columns(const std::string& utf8) {
  int n = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "ê" is C3 AA and counts
  // once.
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// Steady clock, so that setting the system time neither stretches nor cuts a key wait.
int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// DOS colour numbers 0..7 as curses colours (DOS: black, blue, green, cyan, red, magenta,
// brown, light grey).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

void Install(int sig, void (*handler)(int)) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no restart: a signal wakes the key wait
  sigaction(sig, &sa, nullptr);
}

// The terminal's file for reading or writing: the standard stream when it is the terminal,
// else the controlling terminal itself, so that a pipe on standard output (or input) changes
// nothing of what the screen shows.
FILE* TerminalFile(int standardFd, FILE* standard, const char* mode) {
  if (isatty(standardFd)) return standard;
  if (FILE* tty = std::fopen("/dev/tty", mode)) return tty;
  return standard;
}

}  // namespace

struct NcursesTerminal::State {
  FILE* in = stdin;
  FILE* out = stdout;
  SCREEN* screen = nullptr;
  bool utf8 = true;
  bool colour = false;
  bool sixteen = false;  // 16 colours with their own pairs; else 8 colours and bold
  ColourMode mode = ColourMode::kColour;
  TPoint real{kMinWidth, kMinHeight};
  TPoint logical{kMinWidth, kMinHeight};
  bool small = false;
  std::vector<TCell> grid;  // what the application shows, kept to repaint after a resize
  // Indexed by pair number; Style defines a pair at its first use and marks it here.
  std::vector<bool> pairReady;
  TPoint cursor;
  bool cursorVisible = false;
  // The visibility last given to curses: 0 or 1, or -1 when unknown, which makes the next Flush
  // set it.
  int cursorShown = -1;
  KeyDecoder decoder;
  std::deque<uint16_t> keys;

  // Curses attributes and colour pair of a DOS attribute.
  void Style(uint8_t a, attr_t& attrs, short& pair) {
    const int fg = a & 0x0F;
    const int bg = (a >> 4) & 0x0F;
    attrs = A_NORMAL;
    pair = 0;
    // Without colour, a background other than black becomes reverse video and a bright foreground
    // bold: 0x70 is reversed, 0x0F bold. Black on black (0x00) stays unseen.
    if (!colour) {
      if (a == 0x00) attrs = A_INVIS;
      if (bg != 0) attrs |= A_REVERSE;
      if (fg & 8) attrs |= A_BOLD;
      return;
    }
    if (sixteen) {
      // One pair for each attribute, shifted by 1 to keep off curses' fixed pair 0: 0x1F
      // (background 1, foreground 15) gives 1 + 16 + 15 = 32. The highest is 256, hence the 257
      // pairs the constructor asks for.
      pair = static_cast<short>(1 + bg * 16 + fg);
      if (!pairReady[static_cast<size_t>(pair)]) {
        init_pair(pair, static_cast<short>(kCursesColour[fg & 7] + ((fg & 8) ? 8 : 0)),
                  static_cast<short>(kCursesColour[bg & 7] + ((bg & 8) ? 8 : 0)));
        pairReady[static_cast<size_t>(pair)] = true;
      }
      return;
    }
    // Eight colours: pair 0 is white on black, so light grey on black needs none.
    pair = static_cast<short>((bg & 7) * 8 + (7 - (fg & 7)));
    // Foregrounds count backwards so that 0x07 lands on pair 0, while 0x1E gives 1 * 8 + (7 - 6) =
    // 9. The bright bit of the background is lost here; that of the foreground becomes bold below.
    if (pair != 0 && !pairReady[static_cast<size_t>(pair)]) {
      init_pair(pair, kCursesColour[fg & 7], kCursesColour[bg & 7]);
      pairReady[static_cast<size_t>(pair)] = true;
    }
    if (fg & 8) attrs |= A_BOLD;
  }

  // Changes only curses' own buffer; the terminal shows the cell at the next refresh.
  void Put(int x, int y, const TCell& c) {
    attr_t attrs;
    short pair;
    Style(c.attr, attrs, pair);
    if (utf8) {
      wchar_t w[2] = {static_cast<wchar_t>(Cp850ToUnicode(c.ch)), 0};
      cchar_t cc;
      setcchar(&cc, w, attrs, pair, nullptr);
      mvadd_wch(y, x, &cc);
    } else {
      attr_set(attrs, pair, nullptr);
      mvaddch(y, x, static_cast<chtype>(static_cast<unsigned char>(Cp850ToAscii(c.ch))));
      attr_set(A_NORMAL, 0, nullptr);
    }
  }

  // SIGWINCH goes to OnResize, so resizeterm is how curses learns of a new size. The logical size
  // never falls below the minimum: a 60 x 30 terminal is small, with a logical size of 80 x 30.
  // When the logical size changes, the caller must rebuild the grid, whose row length is
  // logical.x.
  void ReadSize() {
    struct winsize ws;
    if (ioctl(fileno(out), TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
      real = {ws.ws_col, ws.ws_row};
      resizeterm(ws.ws_row, ws.ws_col);
    } else {
      real = {COLS, LINES};
    }
    small = real.x < kMinWidth || real.y < kMinHeight;
    logical = {std::max(real.x, kMinWidth), std::max(real.y, kMinHeight)};
  }

  void ShowNotice() {
    erase();
    attr_set(A_NORMAL, 0, nullptr);
    // Word by word, so that the notice stays whole on a narrow terminal.
    const std::string notice =
        std::string("Lisdor demande un terminal de 80 colonnes sur 24 lignes au moins. ") +
        (utf8 ? "Agrandissez la fenêtre pour continuer."
              : "Agrandissez la fenetre pour continuer.") +
        std::string(" Alt-X pour quitter.");
    int row = 0;
    std::string line;
    size_t from = 0;
    while (from < notice.size() && row < real.y) {
      size_t to = notice.find(' ', from);
      if (to == std::string::npos) to = notice.size();
      const std::string word = notice.substr(from, to - from);
      // The 1 is the blank between words: at 30 columns "Lisdor demande un terminal de" takes 29,
      // so "80" would need 32 and starts the next row. A word longer than a row is not held back
      // on an empty line, which avoids blank rows.
      if (!line.empty() && Columns(line) + 1 + Columns(word) > real.x) {
        mvaddstr(row++, 0, line.c_str());
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += word;
      from = to + 1;
    }
    if (!line.empty() && row < real.y) mvaddstr(row, 0, line.c_str());
    curs_set(0);
    cursorShown = 0;
    refresh();
  }

  // Redraws from the grid, without help from the application. The notice refreshes the screen
  // itself; after the cells the caller must do it.
  void RepaintAll() {
    if (small) {
      ShowNotice();
      return;
    }
    erase();
    for (int y = 0; y < logical.y; ++y)
      for (int x = 0; x < logical.x; ++x) Put(x, y, grid[static_cast<size_t>(y * logical.x + x)]);
    cursorShown = -1;
  }
};

NcursesTerminal::NcursesTerminal() : s_(std::make_unique<State>()) {
  // Comes first: both the UTF-8 test and curses' handling of wide characters depend on the locale
  // in force.
  std::setlocale(LC_ALL, "");
  s_->utf8 = Utf8Locale();
  s_->decoder = KeyDecoder(s_->utf8);
  set_escdelay(25);
  s_->in = TerminalFile(STDIN_FILENO, stdin, "r");
  s_->out = TerminalFile(STDOUT_FILENO, stdout, "w");
  // Unlike initscr, newterm takes the chosen streams and returns null on failure, so the message
  // can be printed here.
  s_->screen = newterm(nullptr, s_->out, s_->in);
  if (s_->screen == nullptr) {
    std::fputs("lisdor : terminal inconnu ; la variable TERM doit nommer le terminal.\n", stderr);
    std::exit(1);
  }
  set_term(s_->screen);
  active = true;
  // In raw mode Ctrl-C arrives as a byte to decode instead of raising SIGINT.
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Curses must leave key sequences alone, as ReadKey reads the raw bytes and KeyDecoder
  // interprets them.
  keypad(stdscr, FALSE);
  curs_set(0);
  if (has_colors()) {
    start_color();
    s_->colour = COLOR_PAIRS >= 64;
    s_->sixteen = COLORS >= 16 && COLOR_PAIRS >= 257;
    // Covers pairs 0..256 with sixteen colours and 0..63 with eight, the ranges Style uses.
    s_->pairReady.assign(static_cast<size_t>(std::min(COLOR_PAIRS, 257)), false);
  }
  s_->mode = s_->colour ? ColourMode::kColour : ColourMode::kMonochrome;
  SetRestoreHook(&NcursesTerminal::Restore);
  Install(SIGINT, OnEndSignal);
  Install(SIGTERM, OnEndSignal);
  Install(SIGHUP, OnEndSignal);
  Install(SIGWINCH, OnResize);
  // Read after the SIGWINCH handler is in place, so that a later change of size raises
  // resizePending. The grid below needs the logical size.
  s_->ReadSize();
  s_->grid.assign(static_cast<size_t>(s_->logical.x * s_->logical.y), TCell{' ', 0x07});
  if (s_->small) s_->ShowNotice();
}

NcursesTerminal::~NcursesTerminal() {
  Restore();
}

// Static, since the restore hook has no object to pass. The flag is cleared before curses is
// called, so a repeated call returns at once.
void NcursesTerminal::Restore() {
  if (!active) return;
  active = false;
  curs_set(1);
  endwin();
}

TPoint NcursesTerminal::Size() const {
  return s_->logical;
}

ColourMode NcursesTerminal::Mode() const {
  return s_->mode;
}

// Cells outside the logical screen are skipped one by one: with col -2 the first two are dropped
// and the third lands in column 0. The grid is updated even under the notice, so the repaint after
// enlarging shows the current picture.
void NcursesTerminal::WriteCells(int col, int row, std::span<const TCell> cells) {
  if (row < 0 || row >= s_->logical.y) return;
  for (size_t i = 0; i < cells.size(); ++i) {
    const int x = col + static_cast<int>(i);
    if (x < 0 || x >= s_->logical.x) continue;
    s_->grid[static_cast<size_t>(row * s_->logical.x + x)] = cells[i];
    if (!s_->small) s_->Put(x, row, cells[i]);
  }
}

// Only remembered here; Flush passes it to curses after the cells are drawn.
void NcursesTerminal::SetCursor(int col, int row, bool visible) {
  s_->cursor = {col, row};
  s_->cursorVisible = visible;
}

// Does nothing while the notice is up, so the application cannot disturb it. A hidden cursor is
// parked in the last cell.
void NcursesTerminal::Flush() {
  if (s_->small) return;
  const int want = s_->cursorVisible ? 1 : 0;
  if (want != s_->cursorShown) {
    curs_set(want);
    s_->cursorShown = want;
  }
  if (s_->cursorVisible)
    move(s_->cursor.y, s_->cursor.x);
  else
    move(s_->logical.y - 1, s_->logical.x - 1);
  refresh();
}

// Each pass looks at shutdown first, then a resize, then queued keys, and only then waits for
// input. A negative timeout counts as 0.
uint16_t NcursesTerminal::ReadKey(int timeoutMs) {
  const int64_t deadline = NowMs() + std::max(0, timeoutMs);
  for (;;) {
    if (pendingSignal || quitOnNotice) return kbShutdown;
    if (resizePending) {
      // Cleared before the size is read, so a signal arriving meanwhile leads to another pass
      // instead of being lost.
      resizePending = 0;
      const TPoint before = s_->logical;
      const bool wasSmall = s_->small;
      s_->ReadSize();
      if (wasSmall && !s_->small) {
        // What was typed while the notice showed is dropped, also when not yet read.
        tcflush(fileno(s_->in), TCIFLUSH);
        s_->keys.clear();
        s_->decoder = KeyDecoder(s_->utf8);
      }
      if (!(s_->logical == before)) {
        // Rows must be copied one by one because their length changes: cell (x, y) moves from y *
        // before.x + x to y * logical.x + x. Cells gained are blank, those cut off are gone.
        std::vector<TCell> grid(static_cast<size_t>(s_->logical.x * s_->logical.y),
                                TCell{' ', 0x07});
        for (int y = 0; y < std::min(before.y, s_->logical.y); ++y)
          for (int x = 0; x < std::min(before.x, s_->logical.x); ++x)
            grid[static_cast<size_t>(y * s_->logical.x + x)] =
                s_->grid[static_cast<size_t>(y * before.x + x)];
        s_->grid.swap(grid);
      }
      s_->RepaintAll();
      if (!s_->small) refresh();
      // Only a change of logical size concerns the application: going from 70 x 24 to 60 x 24
      // leaves it at 80 x 24 and just redraws the notice.
      if (!(s_->logical == before)) return kbResized;
      continue;
    }
    if (!s_->keys.empty()) {
      const uint16_t k = s_->keys.front();
      s_->keys.pop_front();
      if (!s_->small) return k;
      // On the notice only Alt-X counts: it ends the program as everywhere else; any other
      // key typed blind is dropped.
      if (k == kbAltX) {
        quitOnNotice = true;
        return kbShutdown;
      }
      continue;
    }
    const int64_t now = NowMs();
    int wait = static_cast<int>(std::max<int64_t>(0, deadline - now));
    // While the decoder holds an unfinished sequence, the wait ends in time for Tick to settle it.
    if (s_->decoder.Pending()) wait = std::min(wait, s_->decoder.WaitMs(now));
    struct pollfd pfd {
      fileno(s_->in), POLLIN, 0
    };
    const int r = poll(&pfd, 1, wait);
    if (r < 0) {
      // A signal broke the wait; the next pass sees the flag its handler set.
      if (errno == EINTR) continue;
      // A failed wait is treated as a hang-up, so ShutdownSignal has a number to report.
      pendingSignal = SIGHUP;
      return kbShutdown;
    }
    if (r == 0) {
      for (uint16_t k : s_->decoder.Tick(NowMs())) s_->keys.push_back(k);
      if (!s_->keys.empty()) continue;
      // kbNoKey is held back, even past the deadline, until the decoder has nothing pending.
      if (s_->decoder.Pending()) continue;
      if (NowMs() >= deadline) return kbNoKey;
      continue;
    }
    // With POLLIN also set there are still bytes to read, so the hang-up waits until they are
    // taken.
    if (pfd.revents & (POLLHUP | POLLERR | POLLNVAL) && !(pfd.revents & POLLIN)) {
      pendingSignal = SIGHUP;  // the terminal went away
      return kbShutdown;
    }
    char buf[256];
    const ssize_t n = read(fileno(s_->in), buf, sizeof buf);
    if (n <= 0) {
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      pendingSignal = SIGHUP;
      return kbShutdown;
    }
    // One read may hold several keys; the rest stay queued for later calls, which return them
    // without polling.
    for (uint16_t k : s_->decoder.Feed(std::string_view(buf, static_cast<size_t>(n)), NowMs()))
      s_->keys.push_back(k);
  }
}

void NcursesTerminal::Beep() {
  beep();
}

bool NcursesTerminal::QuitWithoutScreen() const {
  return quitOnNotice;
}

// Stays 0 when the program ends through Alt-X on the notice, which sets only quitOnNotice.
int NcursesTerminal::ShutdownSignal() const {
  return pendingSignal;
}

}  // namespace lisdor
