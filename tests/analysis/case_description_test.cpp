#include "analysis/case_description.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/cp850.h"
#include "tables_fixture.h"

namespace lisdor {
namespace {

using test::Answers;

constexpr const char* kDashes = "   -=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-";
constexpr const char* kLead = "   Le patient (ou le remède) a été décrit comme ";

// The text is in CP850 and the literals here are UTF-8, so lines with accents must be converted
// before they are compared; plain ASCII lines can be compared directly.
std::string Line(const CaseText& t, int i) {
  return Cp850ToUtf8(t[i]);
}

TEST(CaseDescription, NoSymptom) {
  auto q = test::SmallQuestionnaire(20);
  CaseText text;
  // Answers of 0 are neither counted nor listed.
  EXPECT_EQ(WriteCaseDescription(*q, Answers({{3, 0}}), text), 0);
  EXPECT_EQ(Line(text, 2), std::string(kLead) + "n'ayant pas de symptôme.");
  EXPECT_EQ(text[3], "");
  EXPECT_EQ(text[5], " ");
  EXPECT_EQ(text[6], kDashes);
  EXPECT_EQ(Line(text, 11), "  (Si le patient n'a pas de symptôme, ...");
  EXPECT_EQ(Line(text, 12), "       ... il n'a pas besoin de remède !)");
  EXPECT_EQ(text[10], " ");
  // The lines below the description must hold a single blank, not an empty string.
  for (int i = 23; i <= 44; ++i) EXPECT_EQ(text[i], " ");
}

TEST(CaseDescription, OneSymptom) {
  auto q = test::SmallQuestionnaire(20);
  CaseText text;
  EXPECT_EQ(WriteCaseDescription(*q, Answers({{4, 7}}), text), 1);
  EXPECT_EQ(Line(text, 2), std::string(kLead) + "n'ayant qu'un seul");
  EXPECT_EQ(Line(text, 3), "   symptôme :");
  EXPECT_EQ(text[5], "Symptome 4 7");
  EXPECT_EQ(text[6], " ");
  EXPECT_EQ(text[7], kDashes);
  EXPECT_EQ(text[10], "ATTENTION :");
}

TEST(CaseDescription, TwoSymptomsStrongestFirstThenTheWarning) {
  auto q = test::SmallQuestionnaire(20);
  CaseText text;
  EXPECT_EQ(WriteCaseDescription(*q, Answers({{2, 5}, {11, 9}}), text), 2);
  EXPECT_EQ(Line(text, 2), std::string(kLead) + "ayant les 2 symptômes");
  EXPECT_EQ(text[3], "   suivants :");
  // The grade follows the name directly: this is "Symptome 11" with grade 9, while the shorter
  // "Symptome 2" leaves a blank before its grade.
  EXPECT_EQ(text[5], "Symptome 119");
  EXPECT_EQ(text[6], "Symptome 2 5");
  EXPECT_EQ(text[7], " ");
  EXPECT_EQ(text[8], kDashes);
  EXPECT_EQ(text[10], "ATTENTION :");
  EXPECT_EQ(text[11], " ");
  EXPECT_EQ(Line(text, 12), "   Votre description est incomplète !");
  EXPECT_EQ(Line(text, 13), "   Ce logiciel vous aide à prendre en compte l'ETAT ENTIER du");
  EXPECT_EQ(Line(text, 14), "   patient ; il ne convient pas pour soigner des symptômes isolés.");
  EXPECT_EQ(text[15], " ");
  EXPECT_EQ(Line(text, 16), "   Pour obtenir le meilleur résultat, donnez-lui la description");
  EXPECT_EQ(Line(text, 17), "   la plus complète possible.");
}

TEST(CaseDescription, TwentySymptomsListFifteen) {
  auto q = test::SmallQuestionnaire(20);
  CaseProfile p;
  for (int s = 1; s <= 20; ++s) p[s] = static_cast<uint8_t>(s % 3 + 1);  // grades 1..3
  p[21] = 9;  // beyond the questionnaire's symptoms: not counted
  CaseText text;
  EXPECT_EQ(WriteCaseDescription(*q, p, text), 20);
  EXPECT_EQ(Line(text, 2), std::string(kLead) + "ayant 20 symptômes,");
  EXPECT_EQ(text[3], "   dont les 15 principaux sont les suivants :");
  // Grade 3: 2, 5, 8, 11, 14, 17, 20; grade 2: 1, 4, 7 ...
  EXPECT_EQ(text[5], "Symptome 2 3");
  EXPECT_EQ(text[11], "Symptome 203");
  EXPECT_EQ(text[12], "Symptome 1 2");
  EXPECT_EQ(text[19], "Symptome 3 1");
  EXPECT_EQ(text[20], " ");
  EXPECT_EQ(text[21], kDashes);
  EXPECT_EQ(text[10], "Symptome 173");  // no warning past two symptoms
  EXPECT_EQ(text[22], " ");
}

// A case too thin to be compared (fewer than 11 answers after the rules, 0 included) gets the
// short warning below the dashes; lines 21 and 22 stay blank.
TEST(CaseDescription, ThinCaseWarningLayout) {
  const std::string warning = "ATTENTION : votre description est incomplète !";
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> grades;
    int k;
    int dashes;        // line of the dashes
    int warningFirst;  // first line of the short warning, 0 for none
  };
  std::vector<Case> cases = {
      {"K = 3", {{12, 4}, {13, 5}, {14, 6}}, 3, 9, 11},
      {"K = 10", {}, 10, 16, 17},
      // Symptoms 1, 3 and 5 make 2, 4 and 6 answered 0 by the rules: with five zeros that is 11.
      {"K = 3, 11 after the rules",
       {{1, 5}, {3, 5}, {5, 5}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}},
       3,
       9,
       0},
      {"K = 3, 10 after the rules",
       {{1, 5}, {3, 5}, {5, 5}, {12, 0}, {13, 0}, {14, 0}, {15, 0}},
       3,
       9,
       11},
  };
  // Fills the "K = 10" row, found by its index, so that row must stay second. Symptoms 7 to 16
  // give ten answers, one too few.
  for (int s = 7; s <= 16; ++s) cases[1].grades.emplace_back(s, 3);
  auto q = test::SmallQuestionnaire(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CaseProfile p;
    for (const auto& [s, g] : c.grades) p[s] = static_cast<uint8_t>(g);
    CaseText text;
    EXPECT_EQ(WriteCaseDescription(*q, p, text), c.k);
    EXPECT_EQ(text[c.dashes], kDashes);
    EXPECT_EQ(text[21], " ");
    EXPECT_EQ(text[22], " ");
    if (c.warningFirst == 0) {
      for (int i = c.dashes + 1; i <= 22; ++i) EXPECT_EQ(text[i], " ") << "line " << i;
      continue;
    }
    for (int i = c.dashes + 1; i < c.warningFirst; ++i) EXPECT_EQ(text[i], " ");
    EXPECT_EQ(Line(text, c.warningFirst), warning);
    EXPECT_EQ(Line(text, c.warningFirst + 1),
              "   La comparaison demande au moins 11 symptômes notés et donne son");
    EXPECT_EQ(Line(text, c.warningFirst + 2),
              "   meilleur résultat avec 15 à 30. Notez 0 ce qui est nettement");
    EXPECT_EQ(Line(text, c.warningFirst + 3), "   absent : un 0 compte comme un symptôme noté.");
    for (int i = c.warningFirst + 4; i <= 22; ++i) EXPECT_EQ(text[i], " ") << "line " << i;
  }
}

// Twelve zeros and nothing else: nothing described, enough to compare, no thin warning.
TEST(CaseDescription, TwelveZerosOnly) {
  auto q = test::SmallQuestionnaire(20);
  CaseProfile p;
  // Symptoms 7 to 18 are twelve answers, one more than the minimum, so the closing remark appears
  // without the short warning.
  for (int s = 7; s <= 18; ++s) p[s] = 0;
  CaseText text;
  EXPECT_EQ(WriteCaseDescription(*q, p, text), 0);
  EXPECT_EQ(text[6], kDashes);
  EXPECT_EQ(Line(text, 11), "  (Si le patient n'a pas de symptôme, ...");
  EXPECT_EQ(Line(text, 12), "       ... il n'a pas besoin de remède !)");
  for (int i = 7; i <= 22; ++i) {
    if (i != 11 && i != 12) {
      EXPECT_EQ(text[i], " ") << "line " << i;
    }
  }
}

// The answers of 0 are named beside the described count; a case without them keeps the
// sentence as it was.
TEST(CaseDescription, ZerosAreNamedBesideTheCount) {
  auto q = test::SmallQuestionnaire(20);
  struct Case {
    const char* what;
    int described;
    int zeros;
    const char* line2End;
    const char* line3;
  } cases[] = {
      {"one symptom, one zero", 1, 1, "n'ayant qu'un seul", "   symptôme (et 1 noté absent) :"},
      {"a few", 3, 8, "ayant les 3 symptômes", "   suivants (et 8 notés absents) :"},
      // The comma after the count stands after the parenthesis.
      {"more than listed", 16, 2, "ayant 16 symptômes",
       "   (et 2 notés absents), dont les 15 principaux sont les suivants :"},
      {"more than listed, no zero", 16, 0, "ayant 16 symptômes,",
       "   dont les 15 principaux sont les suivants :"},
      {"no zero", 3, 0, "ayant les 3 symptômes", "   suivants :"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CaseProfile p;
    for (int s = 1; s <= c.described; ++s) p[s] = 5;
    // Zeros are set from symptom 20 downwards and grades from 1 upwards, so they do not overlap as
    // long as the two counts add up to 20 or less: 16 and 2 use 1 to 16 and 19 to 20.
    for (int s = 20; s > 20 - c.zeros; --s) p[s] = 0;
    CaseText text;
    EXPECT_EQ(WriteCaseDescription(*q, p, text), c.described);
    // Only the end is compared, because the start of the sentence is common to the rows.
    EXPECT_TRUE(Line(text, 2).ends_with(c.line2End)) << Line(text, 2);
    // Only zeros given in the profile are named. In the "no zero" row symptoms 1 and 3 are graded,
    // and the rules answer 0 for symptom 4, yet the line mentions no zeros.
    EXPECT_EQ(Line(text, 3), c.line3);
  }
}

}  // namespace
}  // namespace lisdor
