/*
 * Builds each printout as one string, line by line: text goes through PrintLine for its margin,
 * accents and line end, while blank lines and the closing form feed are appended directly. Accents
 * are made plain one byte at a time, so text has to be in code page 850 by then, which is why the
 * UTF-8 literals are converted first. The differential is reduced to a list of lines and shares
 * the layout of LinesPrintout.
 */
#include "analysis/print_text.h"

#include "platform/cp850.h"

namespace lisdor {

namespace {

// The cast matters where char is signed: byte 0x82 would be -126 there and match none of the
// cases.
char PlainLetter(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0x82:
    case 0x88:
    case 0x8A:
      return 'e';
    case 0x83:
    case 0x85:
      return 'a';
    case 0x8B:
    case 0x8C:
      return 'i';
    case 0x93:
      return 'o';
    case 0x96:
    case 0x97:
      return 'u';
    case 0xF8:
      return ' ';
    default:
      return c;
  }
}

// A bare line end, without the four blanks that PrintLine puts even before an empty text.
constexpr std::string_view kEmptyLine = "\n";

}  // namespace

std::string PrintLine(std::string_view text, PrintAccents accents) {
  std::string out = "    ";
  out.reserve(text.size() + 5);
  for (char c : text) out += accents == PrintAccents::kKept ? c : PlainLetter(c);
  out += '\n';
  return out;
}

std::string PrintoutBody(const CaseText& text, std::string_view heading, PrintAccents accents) {
  const auto line = [accents](std::string_view s) { return PrintLine(s, accents); };
  std::string out = line(heading);
  out += kEmptyLine;
  out += line(Utf8ToCp850("-=-=-=- Résumé du cas -=-=-=-"));
  for (int i = 1; i <= 20; ++i) out += line(text[i]);
  out += kEmptyLine;
  out += kEmptyLine;
  out += line(Utf8ToCp850("-=-=- Remèdes probables -=-=-"));
  out += kEmptyLine;
  for (int i = 23; i <= kCaseTextLines; ++i) out += line(text[i]);
  out += line("-=-=-=-=-=-=-=-=-=-=-=-=-=-=-");
  out += kEmptyLine;
  out += line(Utf8ToCp850("Remède prescrit : ................."));
  out += kEmptyLine;
  out += kEmptyLine;
  // A date of this century: day, month, then the year after "20".
  out += line(Utf8ToCp850("Le patient a été revu le : .../... /20..   "));
  out += kEmptyLine;
  out += line(Utf8ToCp850("    Il a réagi au remède : Oui [ ], Non [ ]"));
  out += '\f';
  return out;
}

std::string DifferentialPrintout(const DifferentialRows& rows, std::string_view title,
                                 std::string_view heading, PrintAccents accents) {
  // The column heads go in as the first line, so they are printed even when there are no rows.
  std::vector<std::string> lines = {rows.heading};
  for (const DifferentialRow& row : rows.rows) lines.push_back(row.text);
  return LinesPrintout(lines, title, heading, accents);
}

std::string LinesPrintout(const std::vector<std::string>& lines, std::string_view title,
                          std::string_view heading, PrintAccents accents) {
  const auto line = [accents](std::string_view s) { return PrintLine(s, accents); };
  std::string out = line(heading);
  out += kEmptyLine;
  out += line("-=-=-=- " + std::string(title) + " -=-=-=-");
  out += kEmptyLine;
  for (const std::string& text : lines) out += line(text);
  out += '\f';
  return out;
}

}  // namespace lisdor
