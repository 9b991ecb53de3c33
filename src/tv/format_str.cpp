/*
 * Copies the format in one pass, replacing each item by the next parameter, padded with spaces to
 * its width.
 */
#include "tv/format_str.h"

#include <cstdlib>

namespace lisdor {

std::string FormatStr(std::string_view format, const std::vector<FormatParam>& params) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%' || i + 1 >= format.size()) {
      out += c;
      continue;
    }
    size_t j = i + 1;
    if (format[j] == '%') {
      out += '%';
      i = j;
      continue;
    }
    bool left = false;
    if (format[j] == '-') {
      left = true;
      ++j;
    }
    int width = 0;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9')
      width = width * 10 + (format[j++] - '0');
    // Only the percent sign is copied and i stays on it, so "%5x" comes out unchanged.
    if (j >= format.size() || (format[j] != 'd' && format[j] != 's')) {
      out += c;  // not an item: the percent sign stands as it is
      continue;
    }
    std::string item;
    if (next < params.size()) {
      const FormatParam& p = params[next];
      // A parameter of the other kind is converted or taken as it is, so a mismatch does not
      // throw.
      if (format[j] == 'd')
        item = std::holds_alternative<int32_t>(p) ? std::to_string(std::get<int32_t>(p))
                                                  : std::get<std::string>(p);
      else
        item = std::holds_alternative<std::string>(p) ? std::get<std::string>(p)
                                                      : std::to_string(std::get<int32_t>(p));
    }
    // Advances even when no parameter was left.
    ++next;
    // The width is a minimum counted in bytes: 1234 under "%3d" stays whole.
    if (static_cast<int>(item.size()) < width) {
      const std::string pad(static_cast<size_t>(width) - item.size(), ' ');
      item = left ? item + pad : pad + item;
    }
    out += item;
    i = j;
  }
  return out;
}

}  // namespace lisdor
