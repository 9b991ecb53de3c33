#include "analysis/screens/print_screen.h"

#include <string>

#include "analysis/case_text.h"
#include "analysis/print_text.h"
#include "platform/cp850.h"
#include "platform/fatal_error.h"
#include "platform/locale_text.h"
#include "platform/printer.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/message_box.h"
#include "shell/title_line.h"

namespace lisdor {

namespace {

constexpr std::string_view kPrinterName = "LPT1";
// The widest line the message box shows.
constexpr size_t kBoxTextWidth = 50;
// The characters of "(tâche " and ")." around a job name.
constexpr size_t kJobNameFrame = 9;

// The top line as printed: the first 43 characters of the title, then the clock text with
// the time's colon, whatever the blink state at this instant.
std::string Heading() {
  const TTitleLine* line = App().TitleLine();
  if (line == nullptr) return "";
  std::string heading = line->Text().substr(0, 43);
  if (line->clock != nullptr) heading += line->clock->SteadyText();
  return heading;
}

// Text from the spooler as the message box shows it: control characters blanked, cut to
// width so that the box's own words around it stay whole.
std::string SpoolerText(const std::string& utf8, size_t width) {
  std::string line = Utf8ToCp850(utf8);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  if (line.size() > width) line.resize(width);
  return line;
}

void ShowHelpContext(uint16_t context) {
  App().SetHelpCtx(context);
  App().Present();
}

// Waits for the spooler and puts the screen's help context back; says whether the print was
// sent or why it failed. sent is false when the opening line could not be written.
void FinishSpooler(Printer& printer, uint16_t saved, bool sent) {
  const bool ok = printer.Close() == 0;
  ShowHelpContext(saved);
  if (ok && sent) {
    // The job name stands in "(tâche NAME)." on one line of the box.
    MessageBox(PrintSentText(printer.JobName()),
               {SpoolerText(printer.JobName(), kBoxTextWidth - kJobNameFrame)},
               mfInformation | mfOKButton);
    return;
  }
  if (ok) return;
  MessageBox(PrintFailureText(printer.Started(), printer.ErrorLine()),
             {SpoolerText(printer.ErrorLine(), kBoxTextWidth)}, mfErrorEsc);
}

}  // namespace

std::string PrintFailureText(bool started, const std::string& errorLine) {
  if (!started) {
    return Utf8ToCp850(
        "\x03L'impression n'a pas pu commencer :\r\x03« lp » est introuvable ou ne peut pas être "
        "lancé.");
  }
  if (errorLine.empty()) {
    return Utf8ToCp850("\x03L'impression a échoué :\r\x03« lp » s'est arrêté sans explication.");
  }
  return Utf8ToCp850("\x03L'impression a échoué ; « lp » dit :\r\x03%s");
}

std::string PrintSentText(const std::string& jobName) {
  if (jobName.empty()) return Utf8ToCp850("\x03L'impression est envoyée à « lp ».");
  return Utf8ToCp850("\x03L'impression est envoyée à « lp »\r\x03(tâche %s).");
}

namespace {

PrintAccents AccentsForLocale() {
  return Utf8Locale() ? PrintAccents::kKept : PrintAccents::kPlain;
}

// Prints body (made by the caller once the spooler is open) after the opening line.
template <typename MakeBody>
void PrintDocument(const MakeBody& makeBody) {
  const uint16_t saved = App().HelpCtx();
  ShowHelpContext(hcPrinterWait);
  Printer printer;
  if (printer.Open() != 0 || printer.Write(kPrintOpening) != 0) {
    FinishSpooler(printer, saved, false);
    return;
  }
  // The printing notice stays up until the spooler has ended.
  ShowHelpContext(hcPrinting);
  const int written = printer.Write(makeBody());
  // A spooler that stopped reading has failed: it says why on its error output.
  if (written != 0 && written != kDosBrokenPipe) FatalIoError(written, kPrinterName);
  FinishSpooler(printer, saved, written == 0);
}

}  // namespace

void PrintCase() {
  PrintDocument([] { return PrintoutBody(TheCaseText(), Heading(), AccentsForLocale()); });
}

void PrintPrepared(
    const std::function<std::string(std::string_view heading, PrintAccents accents)>& makeBody) {
  PrintDocument([&] { return makeBody(Heading(), AccentsForLocale()); });
}

void PrintDifferential(const DifferentialRows& rows, std::string_view title) {
  PrintDocument([&] { return DifferentialPrintout(rows, title, Heading(), AccentsForLocale()); });
}

void PrintLines(const std::vector<std::string>& lines, std::string_view title) {
  PrintDocument([&] { return LinesPrintout(lines, title, Heading(), AccentsForLocale()); });
}

}  // namespace lisdor
