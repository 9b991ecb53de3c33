#include "analysis/results_text.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/cp850.h"

namespace lisdor {

namespace {

constexpr size_t kGradeWidth = 14;
constexpr size_t kUncertaintyWidth = 11;
using GradeText = std::array<char, kGradeWidth>;
using UncertaintyText = std::array<char, kUncertaintyWidth>;

GradeText Grade(std::string_view utf8) {
  const std::string cp850 = Utf8ToCp850(utf8);
  GradeText grade;
  cp850.copy(grade.data(), kGradeWidth);
  return grade;
}

// The uncertainty fields: the four below 1 %, then "    ( " + n in 2 characters + " %)" for
// the rounded chances n from 0 to 99.
constexpr int kRoundedUncertainty = 4;
using UncertaintyTexts = std::array<UncertaintyText, kRoundedUncertainty + 100>;

UncertaintyTexts Uncertainties() {
  UncertaintyTexts texts;
  const char* below[kRoundedUncertainty] = {"(< 0.001 %)", " (< 0.01 %)", "  (< 0.1 %)",
                                            "    (< 1 %)"};
  for (int i = 0; i < kRoundedUncertainty; ++i) {
    std::memcpy(texts[i].data(), below[i], kUncertaintyWidth);
  }
  for (int n = 0; n < 100; ++n) {
    char* w = texts[kRoundedUncertainty + n].data();
    std::memcpy(w, "    (    %)", kUncertaintyWidth);
    w[6] = n < 10 ? ' ' : static_cast<char>('0' + n / 10);
    w[7] = static_cast<char>('0' + n % 10);
  }
  return texts;
}

// The texts with accented letters, converted once to code page 850, and the fields of the
// results rows.
struct ResultTexts {
  // By chance class (ChanceClass).
  GradeText grades[7] = {Grade("Remarquable   "), Grade("Très forte    "), Grade("Forte         "),
                         Grade("Très possible "), Grade("Possible      "), Grade("Faible        "),
                         Grade("Très faible   ")};
  UncertaintyTexts uncertainties = Uncertainties();
  std::string noneFound =
      Utf8ToCp850("je n'ai trouvé aucun remède dont la ressemblance soit suffisante.");
  std::string header = Utf8ToCp850("    Remède               Ressemblance  Incertitude");
  std::string notes[7] = {
      Utf8ToCp850("Lecture des résultats :"),
      Utf8ToCp850("  Le profil du patient a été comparé à celui de près de 400 remèdes."),
      Utf8ToCp850("  Une incertitude de 1 % est une probabilité qui signifie :"),
      Utf8ToCp850("    \"Si les descriptions sont fidèles, il y a 1 chance sur 100 pour"),
      Utf8ToCp850("    que la ressemblance patient/remède soit le fait du hasard\"."),
      "Ouvrages pour approfondir :",
      Utf8ToCp850("  Une bibliographie détaillée est disponible dans la notice du logiciel."),
  };
};

const ResultTexts& Texts() {
  static const ResultTexts texts;
  return texts;
}

// Which of the bounds 0.001, 0.01, 0.1, 1, 10 and 20 (%) a chance p falls between: 0 below
// the first, 6 from the last on. Counted without branches: the results page writes ten rows
// for every comparison, with chances that no branch predictor guesses.
int ChanceClass(double p) {
  return 6 - (p < 0.001) - (p < 0.01) - (p < 0.1) - (p < 1) - (p < 10) - (p < 20);
}

// Where the uncertainty field of p stands in Uncertainties(), or -1 when its rounded chance
// needs more than two digits.
int UncertaintyIndex(double p, int chanceClass) {
  if (!(p < 99.5)) return -1;
  // From 1 on, adding a half then cutting is rounding half away from zero, as lround does:
  // the sum is exact, or lies past a power of two with its whole part unchanged.
  return chanceClass < kRoundedUncertainty ? chanceClass
                                           : kRoundedUncertainty + static_cast<int>(p + 0.5);
}

// The ranks "NN/ " by rank, four blanks for 0 (a chance equal to the one above).
constexpr char kRanks[11][5] = {"    ", " 1/ ", " 2/ ", " 3/ ", " 4/ ", " 5/ ",
                                " 6/ ", " 7/ ", " 8/ ", " 9/ ", "10/ "};

// One row of the results, written in place in its line (which keeps its length and room from
// one case to the next): the rank, the 20-character name, a blank, the grade and the
// uncertainty.
void WriteRow(const ResultTexts& t, std::string& row, int rank, const PatientName& name, double p) {
  constexpr size_t kName = 4, kGrade = kName + sizeof name + 1, kUncertainty = kGrade + kGradeWidth;
  row.resize(kUncertainty + kUncertaintyWidth);
  char* w = row.data();
  std::memcpy(w, kRanks[rank], kName);
  std::memcpy(w + kName, name.data(), sizeof name);
  w[kGrade - 1] = ' ';
  const int c = ChanceClass(p);
  std::memcpy(w + kGrade, t.grades[c].data(), kGradeWidth);
  const int u = UncertaintyIndex(p, c);
  if (u >= 0) {
    std::memcpy(w + kUncertainty, t.uncertainties[u].data(), kUncertaintyWidth);
  } else {
    row.resize(kUncertainty);
    row += UncertaintyField(p);
  }
}

}  // namespace

std::string GradeField(double p) {
  return std::string(Texts().grades[ChanceClass(p)].data(), kGradeWidth);
}

std::string UncertaintyField(double p) {
  const int u = UncertaintyIndex(p, ChanceClass(p));
  if (u < 0) return "    ( " + std::to_string(std::lround(p)) + " %)";
  return std::string(Texts().uncertainties[u].data(), kUncertaintyWidth);
}

int ResultLine(const RemedyMatches& matches, int i) {
  if (i < 0 || i >= kMatchCount || matches[0].chance > 40) return 0;
  // The separator stands before the first result of 1 % or more.
  int separator = kMatchCount;
  for (int k = 0; k < kMatchCount && separator == kMatchCount; ++k) {
    if (matches[k].chance >= 1) separator = k;
  }
  return 25 + i + (i >= separator ? 1 : 0);
}

void WriteResultsText(const RemedyMatches& matches, const RemedyName& nameOf, CaseText& text) {
  if (matches[0].chance > 40) {
    text[32] = "    Compte tenu de la description que vous avez faite du patient,";
    text[33] = Texts().noneFound;
    return;
  }
  const ResultTexts& t = Texts();
  text[23] = t.header;
  int line = 25;
  bool separatorPending = true;
  double previous = 0;
  for (int i = 0; i < kMatchCount; ++i) {
    const double p = matches[i].chance;
    if (separatorPending && p >= 1) {
      text[line++] = "---";
      separatorPending = false;
    }
    WriteRow(t, text[line++], p != previous ? i + 1 : 0, nameOf(matches[i].remedy), p);
    previous = p;
  }
  text[36] = "----------------------------";
  for (int i = 0; i < 7; ++i) text[37 + i] = t.notes[i];
}

}  // namespace lisdor
