/*
 * Provides the file, line and character set helpers that the data parsers and builders share.
 * Files are read and written as raw bytes, and line ends are handled only by SplitLines and
 * JoinCrLf. Failures come back as an empty optional or false, leaving the message to the caller.
 */
#include "tool/data/source_text.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/cp850.h"

namespace lisdor::data {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The flush pushes buffered bytes out before the state is tested, so a write that fails late, as
  // on a full disk, still gives false.
  return static_cast<bool>(out.flush());
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // Steps over the LF: "a\n\nb\n" gives "a", "" and "b", with no fourth line after the last LF.
    start = end + 1;
  }
  return lines;
}

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::optional<std::string> ToCp850(std::string_view utf8) {
  std::string cp = Utf8ToCp850(utf8);
  // A '?' that the source does not hold stands for a character code page 850 lacks.
  size_t questionMarks = 0;
  // Question marks in the source are legitimate, so only a difference in number counts: "a?" keeps
  // one and passes, while a character without a byte adds one.
  for (char c : utf8) questionMarks += (c == '?');
  size_t converted = 0;
  for (char c : cp) converted += (c == '?');
  if (converted != questionMarks) return std::nullopt;
  return cp;
}

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return std::string(text.substr(b, e - b));
}

char FoldedLetter(char cp850) {
  const char plain = Cp850ToAscii(static_cast<uint8_t>(cp850));
  return static_cast<char>(std::toupper(static_cast<unsigned char>(plain)));
}

}  // namespace lisdor::data
