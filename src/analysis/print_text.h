#pragma once
// The printout of a case as code page 850 text: the description and results pages of the
// case text framed by a heading and a small form for the practitioner. Does no output.

#include <string>
#include <string_view>

#include "analysis/case_text.h"

namespace lisdor {

// Four blanks, the text with accented letters made plain (é ê è -> e, â à -> a, ï î -> i,
// ô -> o, û ù -> u, ° -> blank; every other byte unchanged), then a line end.
std::string PrintLine(std::string_view text);

// The line that opens the printout (before anything else is printed).
inline constexpr std::string_view kPrintOpening = "\n";

// Everything printed after the opening line, up to and including the form feed. heading is
// the top line of the screen: its title's first 43 characters and its right-hand text.
std::string PrintoutBody(const CaseText& text, std::string_view heading);

}  // namespace lisdor
