#pragma once
// The printouts as code page 850 text: the description and results pages of the case text
// framed by a heading and a small form for the practitioner, and the differential. Does no
// output.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/case_text.h"
#include "analysis/differential_rows.h"

namespace lisdor {

// How a printout writes the accented letters: as they are (the spooler takes UTF-8 text in
// a UTF-8 locale), or made plain for a printer that cannot show them.
enum class PrintAccents { kPlain, kKept };

// Four blanks, the text with accented letters made plain (é ê è -> e, â à -> a, ï î -> i,
// ô -> o, û ù -> u, ° -> blank; every other byte unchanged) unless they are kept, then a
// line end.
std::string PrintLine(std::string_view text, PrintAccents accents = PrintAccents::kPlain);

// The line that opens the printout (before anything else is printed).
inline constexpr std::string_view kPrintOpening = "\n";

// Everything printed after the opening line, up to and including the form feed. heading is
// the top line of the screen: its title's first 43 characters and its right-hand text.
std::string PrintoutBody(const CaseText& text, std::string_view heading,
                         PrintAccents accents = PrintAccents::kPlain);

// The printout of the differential after the opening line, up to and including the form
// feed: the heading, a title, the column heads and every row, as the window shows them.
std::string DifferentialPrintout(const DifferentialRows& rows, std::string_view title,
                                 std::string_view heading,
                                 PrintAccents accents = PrintAccents::kPlain);

// The printout of lines of text after the opening line, up to and including the form feed:
// the heading, the title, then the lines (a remedy's picture).
std::string LinesPrintout(const std::vector<std::string>& lines, std::string_view title,
                          std::string_view heading, PrintAccents accents = PrintAccents::kPlain);

}  // namespace lisdor
