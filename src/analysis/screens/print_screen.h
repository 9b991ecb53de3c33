#pragma once
// Printing the case from the probable-remedies screen.

namespace lisdor {

// Prints the description and results pages of the case text with the practitioner's form on
// the printer. When no printer can be opened nothing is printed and nothing is shown; a
// write error later ends the program with the input/output error report. The help context
// is restored at the end.
void PrintCase();

}  // namespace lisdor
