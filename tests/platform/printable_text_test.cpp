#include "platform/printable_text.h"

#include <gtest/gtest.h>

namespace lisdor {
namespace {

TEST(PrintableText, ControlCharactersAndBrokenBytesAreWrittenOut) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"DUPONT", "DUPONT"},
      {"brûlé à l'œil", "brûlé à l'œil"},
      {"\x1b[2J", "\\u001b[2J"},
      {"a\nb\rc\td", "a\\u000ab\\u000dc\\u0009d"},
      {std::string("\0", 1), "\\u0000"},
      {"\x7f", "\\u007f"},
      {"\xc2\x9b" "31m", "\\u009b31m"},  // the one-byte CSI of 8-bit terminals, as UTF-8
      {"\x9b" "31m", "\\x9b31m"},        // and as a lone byte
      {"\xc3(", "\\xc3("},               // a sequence cut short
      {"\xc0\xaf", "\\xc0\\xaf"},        // an overlong form
      {"back\\slash", "back\\slash"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintableText(c.in), c.out) << c.out;
  EXPECT_EQ(QuotedInput("\x1b"), "« \\u001b »");
}

}  // namespace
}  // namespace lisdor
