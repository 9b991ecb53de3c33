#pragma once
// Printing from the result screens: the case from the probable remedies, the differential
// from its window.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/differential_rows.h"
#include "analysis/print_text.h"

namespace lisdor {

// Prints the description and results pages of the case text with the practitioner's form on
// the printer, with the printing notice on the status line while the spooler runs. When the
// spooler cannot be started or fails, one message box says so with the first line of its
// error output, and nothing else changes; another write error ends the program with the
// input/output error report. The help context is restored at the end. A print sent whole
// is told in a short notice, with the spooler's job name when it gave one. The accents are
// printed as they are in a UTF-8 locale, made plain otherwise.
void PrintCase();

// Prints what makeBody makes (everything after the opening line, from the heading the top
// line gives and the accents the locale takes) the same way.
void PrintPrepared(
    const std::function<std::string(std::string_view heading, PrintAccents accents)>& makeBody);

// Prints the differential (title CP850, as the window shows it) the same way.
void PrintDifferential(const DifferentialRows& rows, std::string_view title);

// Prints lines of text under a title (both CP850, as a window shows them) the same way.
void PrintLines(const std::vector<std::string>& lines, std::string_view title);

// The notice of a print sent to the spooler, with its job name (UTF-8, may be empty). CP850,
// for MessageBox, whose one parameter is the job name.
std::string PrintSentText(const std::string& jobName);

// The message for a spooler that could not be started (started false) or that failed, with
// the first line of its error output (UTF-8, may be empty). CP850, for MessageBox, whose
// one parameter is the error line.
std::string PrintFailureText(bool started, const std::string& errorLine);

}  // namespace lisdor
