#include "analysis/screens/print_screen.h"

#include <string>

#include "analysis/case_text.h"
#include "analysis/print_text.h"
#include "platform/fatal_error.h"
#include "platform/printer.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/title_line.h"

namespace lisdor {

namespace {

constexpr std::string_view kPrinterName = "LPT1";

// The top line as printed: the first 43 characters of the title, then the clock text.
std::string Heading() {
  const TTitleLine* line = App().TitleLine();
  if (line == nullptr) return "";
  std::string heading = line->Text().substr(0, 43);
  if (line->clock != nullptr) heading += line->clock->clockText;
  return heading;
}

}  // namespace

void PrintCase() {
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(hcPrinterWait);
  App().Present();
  Printer printer;
  if (printer.Open() != 0 || printer.Write(kPrintOpening) != 0) {
    App().SetHelpCtx(saved);
    App().Present();
    return;
  }
  App().SetHelpCtx(hcPrintBusy);
  App().Present();
  const int written = printer.Write(PrintoutBody(TheCaseText(), Heading()));
  if (written != 0) FatalIoError(written, kPrinterName);
  // The spooler has the whole text once it is written; how it ends is its own affair.
  printer.Close();
  App().SetHelpCtx(saved);
  App().Present();
}

}  // namespace lisdor
