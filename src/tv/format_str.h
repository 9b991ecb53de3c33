#pragma once
// Text formatting with %d (a number) and %s (a text) items taken in turn from params;
// %% gives a percent sign. Other characters are copied as they stand.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lisdor {

using FormatParam = std::variant<int32_t, std::string>;

// A missing parameter gives an empty item. "%3d" right-aligns in 3 columns, "%-3d" left.
std::string FormatStr(std::string_view format, const std::vector<FormatParam>& params);

}  // namespace lisdor
