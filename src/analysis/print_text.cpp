#include "analysis/print_text.h"

#include "platform/cp850.h"

namespace lisdor {

namespace {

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

constexpr std::string_view kEmptyLine = "\n";

}  // namespace

std::string PrintLine(std::string_view text) {
  std::string out = "    ";
  out.reserve(text.size() + 5);
  for (char c : text) out += PlainLetter(c);
  out += '\n';
  return out;
}

std::string PrintoutBody(const CaseText& text, std::string_view heading) {
  std::string out = PrintLine(heading);
  out += kEmptyLine;
  out += PrintLine(Utf8ToCp850("-=-=-=- Résumé du cas -=-=-=-"));
  for (int i = 1; i <= 20; ++i) out += PrintLine(text[i]);
  out += kEmptyLine;
  out += kEmptyLine;
  out += PrintLine(Utf8ToCp850("-=-=- Remèdes probables -=-=-"));
  out += kEmptyLine;
  for (int i = 23; i <= kCaseTextLines; ++i) out += PrintLine(text[i]);
  out += PrintLine("-=-=-=-=-=-=-=-=-=-=-=-=-=-=-");
  out += kEmptyLine;
  out += PrintLine(Utf8ToCp850("Remède prescrit : ................."));
  out += kEmptyLine;
  out += kEmptyLine;
  out += PrintLine(Utf8ToCp850("Le patient a été revu le : .../... /200..   "));
  out += kEmptyLine;
  out += PrintLine(Utf8ToCp850("    Il a réagi au remède : Oui [ ], Non [ ]"));
  out += '\f';
  return out;
}

}  // namespace lisdor
