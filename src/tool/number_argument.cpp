/*
 * Reads command-line text with std::from_chars, which ignores the locale and throws nothing, and
 * accepts a number only when it uses up the whole text.
 */
#include "tool/number_argument.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lisdor::tool {

std::optional<double> ParseDecimal(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  // from_chars also reads "inf" and "nan", hence isfinite; "0.5x" stops at the x, short of end,
  // and is refused.
  if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<uint64_t> ParseWhole(std::string_view text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string FrenchDecimal(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, value);
  std::string out(text);
  for (char& c : out) {
    if (c == '.') c = ',';
  }
  return out;
}

}  // namespace lisdor::tool
