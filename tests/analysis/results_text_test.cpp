/*
 * Checks the results page written from a list of remedy chances, where a smaller chance means a
 * closer resemblance. The grade and uncertainty fields are tested alone first, then whole pages
 * are written and read back by line number. The page has three layouts, set by where the chances
 * cross 1 %, plus a message when even the best one is too high. ResultLine must agree with the
 * writer on all of them.
 */
#include "analysis/results_text.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "tables_fixture.h"

namespace lisdor {
namespace {

// Remedies are numbered from 1 in list order and nothing is sorted, so a test passes its chances
// in ascending order. Entries beyond the list keep a chance of 0.
RemedyMatches WithChances(std::initializer_list<double> chances) {
  RemedyMatches m{};
  int i = 0;
  for (double p : chances) {
    m[i].remedy = static_cast<int16_t>(i + 1);
    m[i].chance = p;
    ++i;
  }
  return m;
}

CaseText Written(const RemedyMatches& m) {
  CaseText text;
  text.Clear();
  WriteResultsText(m, test::RemedyNameFor, text);
  return text;
}

// The page holds CP850 bytes while the expected literals are UTF-8, so lines with accents are
// converted before comparing.
std::string Utf8(const std::string& cp850) {
  return Cp850ToUtf8(cp850);
}

TEST(ResultsText, GradeAndUncertaintyByChance) {
  struct Case {
    double p;
    const char* grade;
    const char* uncertainty;
  } cases[] = {
      {0.0001, "Remarquable   ", "(< 0.001 %)"},
      {0.001, "Très forte    ", " (< 0.01 %)"},
      {0.05, "Forte         ", "  (< 0.1 %)"},
      {0.1, "Très possible ", "    (< 1 %)"},
      {0.99, "Très possible ", "    (< 1 %)"},
      {1, "Possible      ", "    (  1 %)"},
      {5.4, "Possible      ", "    (  5 %)"},
      {9.5, "Possible      ", "    ( 10 %)"},
      {12.6, "Faible        ", "    ( 13 %)"},
      {20, "Très faible   ", "    ( 20 %)"},
      {50, "Très faible   ", "    ( 50 %)"},
      {2.5, "Possible      ", "    (  3 %)"},
      {2.4999999999999996, "Possible      ", "    (  2 %)"},
      {0.9999999999999999, "Très possible ", "    (< 1 %)"},
      {99.49999999999999, "Très faible   ", "    ( 99 %)"},
  };
  // The grade follows the unrounded chance: 9.5 shows 10 % but is still "Possible". Halves round
  // up, so 2.5 shows 3, and the largest double below 2.5 shows 2.
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(GradeField(c.p)), c.grade) << c.p;
    EXPECT_EQ(UncertaintyField(c.p), c.uncertainty) << c.p;
    // The width is counted in CP850, one byte per accented letter; the UTF-8 form of "Très forte"
    // would be a byte longer.
    EXPECT_EQ(GradeField(c.p).size(), 14u);
    EXPECT_EQ(UncertaintyField(c.p).size(), 11u);
  }
}

TEST(ResultsText, ABestChanceAboveFortyFindsNoRemedy) {
  const CaseText text = Written(WithChances({40.0001, 50, 50, 50, 50, 50, 50, 50, 50, 50}));
  EXPECT_EQ(text[32], "    Compte tenu de la description que vous avez faite du patient,");
  EXPECT_EQ(Utf8(text[33]), "je n'ai trouvé aucun remède dont la ressemblance soit suffisante.");
  for (int line = 23; line <= 44; ++line) {
    if (line != 32 && line != 33) {
      EXPECT_EQ(text[line], " ") << line;
    }
  }
}

TEST(ResultsText, ABestChanceOfFortyIsListedAfterTheSeparator) {
  const CaseText text = Written(WithChances({40, 45, 45, 50, 50, 50, 50, 50, 50, 50}));
  EXPECT_EQ(Utf8(text[23]), "    Remède               Ressemblance  Incertitude");
  EXPECT_EQ(text[24], " ");
  EXPECT_EQ(text[25], "---");
  EXPECT_EQ(Utf8(text[26]), " 1/ REMEDE 1             Très faible       ( 40 %)");
  EXPECT_EQ(Utf8(text[27]), " 2/ REMEDE 2             Très faible       ( 45 %)");
  // Equal chances share the rank shown above them.
  EXPECT_EQ(Utf8(text[28]), "    REMEDE 3             Très faible       ( 45 %)");
  // The rank counts the results above, ties included: after 1, 2 and a shared 2 comes 4.
  EXPECT_EQ(Utf8(text[29]), " 4/ REMEDE 4             Très faible       ( 50 %)");
  EXPECT_EQ(Utf8(text[35]), "    REMEDE 10            Très faible       ( 50 %)");
  EXPECT_EQ(text[36], "----------------------------");
}

TEST(ResultsText, TheSeparatorComesBeforeTheFirstResultOfOnePercent) {
  const CaseText text = Written(WithChances({0.0001, 0.0001, 0.005, 0.5, 1, 2.5, 12, 30, 30, 45}));
  EXPECT_EQ(Utf8(text[25]), " 1/ REMEDE 1             Remarquable   (< 0.001 %)");
  EXPECT_EQ(Utf8(text[26]), "    REMEDE 2             Remarquable   (< 0.001 %)");
  EXPECT_EQ(Utf8(text[27]), " 3/ REMEDE 3             Très forte     (< 0.01 %)");
  EXPECT_EQ(Utf8(text[28]), " 4/ REMEDE 4             Très possible     (< 1 %)");
  EXPECT_EQ(text[29], "---");
  EXPECT_EQ(Utf8(text[30]), " 5/ REMEDE 5             Possible          (  1 %)");
  EXPECT_EQ(Utf8(text[35]), "10/ REMEDE 10            Très faible       ( 45 %)");
}

TEST(ResultsText, AllBelowOnePercentHaveNoSeparator) {
  const CaseText text = Written(
      WithChances({0.0001, 0.0002, 0.0003, 0.0004, 0.0005, 0.0006, 0.0007, 0.0008, 0.0009, 0.5}));
  EXPECT_EQ(text[25].substr(0, 14), " 1/ REMEDE 1  ");
  EXPECT_EQ(text[34].substr(0, 14), "10/ REMEDE 10 ");
  EXPECT_EQ(text[35], " ");
  EXPECT_EQ(Utf8(text[37]), "Lecture des résultats :");
  EXPECT_EQ(Utf8(text[38]), "  Le profil du patient a été comparé à celui de près de 400 remèdes.");
  EXPECT_EQ(Utf8(text[39]), "  Une incertitude de 1 % est une probabilité qui signifie :");
  EXPECT_EQ(Utf8(text[40]), "    \"Si les descriptions sont fidèles, il y a 1 chance sur 100 pour");
  EXPECT_EQ(Utf8(text[41]), "    que la ressemblance patient/remède soit le fait du hasard\".");
  EXPECT_EQ(text[42], "Ouvrages pour approfondir :");
  EXPECT_EQ(Utf8(text[43]),
            "  Une bibliographie détaillée est disponible dans la notice du logiciel.");
  EXPECT_EQ(text[44], " ");
}

TEST(ResultsText, AChanceRoundedToAHundredTakesAThirdDigit) {
  EXPECT_EQ(UncertaintyField(99.5), "    ( 100 %)");
  const CaseText text = Written(WithChances({30, 30, 35, 99.5, 100, 100, 100, 100, 100, 100}));
  EXPECT_EQ(Utf8(text[29]), " 4/ REMEDE 4             Très faible       ( 100 %)");
  // Ranks compare the chances, not the printed text: 99.5 and 100 both print 100 % yet rank 4 and
  // 5, while the sixth, also exactly 100, shares rank 5.
  EXPECT_EQ(Utf8(text[30]), " 5/ REMEDE 5             Très faible       ( 100 %)");
  EXPECT_EQ(Utf8(text[31]), "    REMEDE 6             Très faible       ( 100 %)");
}

// The line of each result is the one WriteResultsText writes it on, for each layout.
TEST(ResultsText, ResultLineIsWhereEachResultIsWritten) {
  for (const RemedyMatches& m :
       {WithChances({0.0001, 0.0001, 0.005, 0.5, 1, 2.5, 12, 30, 30, 45}),
        WithChances({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
        WithChances({0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95})}) {
    const CaseText text = Written(m);
    for (int i = 0; i < kMatchCount; ++i) {
      // The trailing blank keeps "REMEDE 1" from matching "REMEDE 10"; the name starts at column
      // 4, after the rank.
      const std::string name = "REMEDE " + std::to_string(i + 1) + " ";
      EXPECT_EQ(text[ResultLine(m, i)].substr(4, name.size()), name) << i;
    }
  }
  EXPECT_EQ(ResultLine(WithChances({41}), 0), 0);  // nothing listed
}

}  // namespace
}  // namespace lisdor
