#pragma once
// Numbers of the headless commands: the one that follows an option on the command line, read
// whole (a text that is not such a number is refused rather than taken in part or thrown as
// an exception), and a number written in a French report, with its decimal comma.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lisdor::tool {

// A finite decimal number ("0.5", "-1", "2e-1").
std::optional<double> ParseDecimal(std::string_view text);

// A whole number from 0 up, without a sign.
std::optional<uint64_t> ParseWhole(std::string_view text);

// The number rounded to digits decimals after a comma, as French writes it ("0,87"), whatever
// the locale.
std::string FrenchDecimal(double value, int digits);

}  // namespace lisdor::tool
