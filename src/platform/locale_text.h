#pragma once
// Whether the user's locale writes its text in UTF-8 (as its character set says once the
// program has taken the locale of its environment).

namespace lisdor {

// True when the character set of the current locale is UTF-8.
bool Utf8Locale();

}  // namespace lisdor
