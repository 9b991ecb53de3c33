#pragma once
// Reading the UTF-8 data sources and writing the built files: whole files, lines, the
// conversion to code page 850 with a check that every character has its byte.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lisdor::data {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Writes the bytes; false when the file cannot be written.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

// Splits a text into lines at LF, dropping a CR before it and a last empty line.
std::vector<std::string> SplitLines(std::string_view text);
// The lines each ended by CR LF.
std::string JoinCrLf(const std::vector<std::string>& lines);

// Code page 850 form of a UTF-8 text; nothing when a character has no byte there.
std::optional<std::string> ToCp850(std::string_view utf8);

// Removes blanks at both ends.
std::string Trim(std::string_view text);

// Upper-case ASCII letter of a code page 850 byte, accents dropped (é -> E), or the byte
// itself when it is no letter: the order of the index.
char FoldedLetter(char cp850);

}  // namespace lisdor::data
