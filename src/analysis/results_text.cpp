#include "analysis/results_text.h"

#include <cmath>
#include <string>
#include <string_view>

#include "platform/cp850.h"

namespace lisdor {

namespace {

// n right-aligned in two characters (or more when it needs them), as "%2ld" writes it.
void AppendWidthTwo(std::string& out, long n) {
  if (n >= 0 && n < 100) {
    out += n < 10 ? ' ' : static_cast<char>('0' + n / 10);
    out += static_cast<char>('0' + n % 10);
  } else {
    out += std::to_string(n);
  }
}

// The texts with accented letters, converted once to code page 850.
struct ResultTexts {
  std::string veryStrong = Utf8ToCp850("Très forte    ");
  std::string veryPossible = Utf8ToCp850("Très possible ");
  std::string veryWeak = Utf8ToCp850("Très faible   ");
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

}  // namespace

namespace {

// The grade field and the uncertainty field appended to a row, without a string of their
// own: the results page writes ten of each for every comparison.
std::string_view GradeText(double p) {
  if (p < 0.001) return "Remarquable   ";
  if (p < 0.01) return Texts().veryStrong;
  if (p < 0.1) return "Forte         ";
  if (p < 1) return Texts().veryPossible;
  if (p < 10) return "Possible      ";
  if (p < 20) return "Faible        ";
  return Texts().veryWeak;
}

void AppendUncertainty(std::string& out, double p) {
  if (p < 0.001) {
    out += "(< 0.001 %)";
  } else if (p < 0.01) {
    out += " (< 0.01 %)";
  } else if (p < 0.1) {
    out += "  (< 0.1 %)";
  } else if (p < 1) {
    out += "    (< 1 %)";
  } else {
    // "    ( " + round(p) in 2 characters + " %)".
    out += "    ( ";
    AppendWidthTwo(out, std::lround(p));
    out += " %)";
  }
}

}  // namespace

std::string GradeField(double p) {
  return std::string(GradeText(p));
}

std::string UncertaintyField(double p) {
  std::string out;
  AppendUncertainty(out, p);
  return out;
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
  text[23] = Texts().header;
  int line = 25;
  bool separatorPending = true;
  double previous = 0;
  for (int i = 0; i < kMatchCount; ++i) {
    const double p = matches[i].chance;
    if (separatorPending && p >= 1) {
      text[line++] = "---";
      separatorPending = false;
    }
    // The row is written in place: the line keeps its room from one case to the next.
    std::string& row = text[line++];
    row.clear();
    if (p != previous) {
      AppendWidthTwo(row, i + 1);
      row += "/ ";
    } else {
      row = "    ";
    }
    previous = p;
    const PatientName name = nameOf(matches[i].remedy);
    row.append(name.data(), name.size());
    row += ' ';
    row += GradeText(p);
    AppendUncertainty(row, p);
  }
  text[36] = "----------------------------";
  for (int i = 0; i < 7; ++i) text[37 + i] = Texts().notes[i];
}

}  // namespace lisdor
