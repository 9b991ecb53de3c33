/*
 * Runs FormatStr over a table of formats, parameter lists and the exact strings they must give.
 */
#include "tv/format_str.h"

#include <gtest/gtest.h>

namespace lisdor {
namespace {

TEST(FormatStr, ItemsTakeTheirParametersInTurn) {
  struct Case {
    const char* format;
    std::vector<FormatParam> params;
    const char* expected;
  };
  // The width counts the sign, so %-4d pads -7 with two blanks. An item with no parameter left
  // gives nothing, and a lone % at the end stays. "\x03" is a literal of its own because the c of
  // "centre" would be read as another hex digit.
  const Case cases[] = {
      {"Anomalie %d dans QUEST-fr.Txt", {int32_t{12}}, "Anomalie 12 dans QUEST-fr.Txt"},
      {"Erreur No %d sur %s.",
       {int32_t{5}, std::string("Dossiers.Lsr")},
       "Erreur No 5 sur Dossiers.Lsr."},
      {"Il manque environ %3d Ko.", {int32_t{1}}, "Il manque environ   1 Ko."},
      {"[%-4d]", {int32_t{-7}}, "[-7  ]"},
      {"100%% sur %s", {std::string("x")}, "100% sur x"},
      {"%d et %d", {int32_t{1}}, "1 et "},
      {"fin %", {}, "fin %"},
      {"\x03"
       "centre\rligne",
       {},
       "\x03"
       "centre\rligne"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatStr(c.format, c.params), c.expected) << c.format;
}

}  // namespace
}  // namespace lisdor
