#pragma once
// Printing the case from the probable-remedies screen.

#include <string>

namespace lisdor {

// Prints the description and results pages of the case text with the practitioner's form on
// the printer, with the printing notice on the status line while the spooler runs. When the
// spooler cannot be started or fails, one message box says so with the first line of its
// error output, and nothing else changes; another write error ends the program with the
// input/output error report. The help context is restored at the end.
void PrintCase();

// The message for a spooler that could not be started (started false) or that failed, with
// the first line of its error output (UTF-8, may be empty). CP850, for MessageBox, whose
// one parameter is the error line.
std::string PrintFailureText(bool started, const std::string& errorLine);

}  // namespace lisdor
