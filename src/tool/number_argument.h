#pragma once
// The number that follows an option on the command line, read whole: a text that is not
// such a number is refused rather than taken in part or thrown as an exception.

#include <cstdint>
#include <optional>
#include <string_view>

namespace lisdor::tool {

// A finite decimal number ("0.5", "-1", "2e-1").
std::optional<double> ParseDecimal(std::string_view text);

// A whole number from 0 up, without a sign.
std::optional<uint64_t> ParseWhole(std::string_view text);

}  // namespace lisdor::tool
