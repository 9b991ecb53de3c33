/*
 * Puts together a remedy's picture and shows it in a modal window above the status line.
 * ShowRemedyPicture collects the grades and the description, hands the finished lines to the
 * window, runs it and deletes it. The window sends every command but cmPrint on to its rows view,
 * which scrolls, and refuses ordinary keys with a beep.
 */
#include "analysis/screens/remedy_picture_window.h"

#include "analysis/differential_rows.h"
#include "analysis/remedy_data.h"
#include "analysis/remedy_picture.h"
#include "analysis/results_text.h"
#include "analysis/screens/print_screen.h"
#include "platform/cp850.h"
#include "records/mmh_file.h"
#include "records/remedy_descriptions.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {

namespace {

// The text fills the window's interior but for a margin of one blank.
constexpr int kTextWidth = 76;

}  // namespace

TRemedyPictureWindow::TRemedyPictureWindow(std::string windowTitle, std::vector<std::string> lines)
    // Over every row above the status line, above the lists it opens from.
    : TLevelWindow(AboveStatusBounds(0, 80), std::move(windowTitle), hcRemedyPicture),
      text(new TChoiceRowsView(TRect(1, 1, size.x - 1, size.y - 1))),
      lines_(std::move(lines)) {
  palette = WindowPalette::kCyan;
  growMode = gfGrowHiY;
  Insert(text);
  std::vector<std::string> shown;
  // The margin blank goes only into the copy on screen; lines_ stays without it, because
  // LevelCommand prints from there.
  for (const std::string& line : lines_) shown.push_back(" " + line);
  text->SetRows(std::move(shown), {});
}

void TRemedyPictureWindow::LevelCommand(uint16_t command) {
  if (command == cmPrint) {
    PrintLines(lines_, title);
    return;
  }
  text->Move(command);
}

void TRemedyPictureWindow::LevelKey(TEvent& event) {
  ClearEvent(event);
  ErrorBeep();
}

int ShowRemedyPicture(int n) {
  CaseProfile grades;
  MmhRemedyAnswers(n, grades);
  const RemedyDescriptions descriptions = ReadRemedyDescriptions(TheMmh());
  std::vector<std::string> lines =
      RemedyPictureLines(TheQuestionnaire(), grades, descriptions.Of(n), kTextWidth);

  // Several screens open this window, so the caller's own help context is kept and put back after
  // Execute.
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(hcRemedyPicture);
  auto* window = new TRemedyPictureWindow(
      Utf8ToCp850("Matière médicale : ") + TrimmedName(MmhRemedyName(n)), std::move(lines));
  App().Insert(window);
  const uint16_t command = window->Execute();
  App().SetHelpCtx(saved);
  delete window;
  // Esc becomes 0, so that a caller can tell a plain return from a command such as cmQuit.
  return command == cmCancel ? 0 : command;
}

}  // namespace lisdor
