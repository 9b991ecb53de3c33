#pragma once
// The two arguments that lisdor answers on standard output without starting: --help and
// --version. Any other argument only selects the monochrome set-up.

#include <string>

namespace lisdor {

enum class InfoRequest { kNone, kHelp, kVersion };

// --help when any argument is --help, else --version when any is --version.
InfoRequest FindInfoRequest(int argc, const char* const* argv);

// The text printed for the request (UTF-8, ending with a line break); empty for kNone.
std::string InfoText(InfoRequest request);

}  // namespace lisdor
