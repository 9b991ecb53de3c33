#pragma once
// Text from outside (a name read from a file, a path, an argument) made safe to quote in a
// message on a terminal: a control character could move the cursor, clear the screen or
// change what the message seems to say.

#include <string>
#include <string_view>

namespace lisdor {

// The UTF-8 text with every control character (0x00-0x1F, 0x7F, U+0080-U+009F) written as
// \u00XX and every byte that is not part of valid UTF-8 as \xXX; a backslash stays as it is.
std::string PrintableText(std::string_view utf8);

// The text as a message quotes it: « PrintableText ».
std::string QuotedInput(std::string_view utf8);

}  // namespace lisdor
