#include "analysis/case_description.h"

#include <string>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "analysis/profile_vector.h"
#include "platform/cp850.h"

namespace lisdor {

namespace {

struct DescriptionTexts {
  std::string lead = Utf8ToCp850("   Le patient (ou le remède) a été décrit comme ");
  std::string none = Utf8ToCp850("n'ayant pas de symptôme.");
  std::string many = Utf8ToCp850(" symptômes,");
  // "ayant les 3 symptômes suivants :": no comma before the words that follow.
  std::string listed = Utf8ToCp850(" symptômes");
  std::string single = Utf8ToCp850("   symptôme :");
  std::string absent = Utf8ToCp850(" notés absents)");
  std::string oneAbsent = Utf8ToCp850(" noté absent)");
  std::string noSymptom[2] = {
      Utf8ToCp850("  (Si le patient n'a pas de symptôme, ..."),
      Utf8ToCp850("       ... il n'a pas besoin de remède !)"),
  };
  std::string warning[6] = {
      "ATTENTION :",
      Utf8ToCp850("   Votre description est incomplète !"),
      Utf8ToCp850("   Ce logiciel vous aide à prendre en compte l'ETAT ENTIER du"),
      Utf8ToCp850("   patient ; il ne convient pas pour soigner des symptômes isolés."),
      Utf8ToCp850("   Pour obtenir le meilleur résultat, donnez-lui la description"),
      Utf8ToCp850("   la plus complète possible."),
  };
  // The same warning, shortened to fit below the listed symptoms, for a case that names more
  // than two symptoms but still too few answers to be compared.
  std::string thinWarning[4] = {
      Utf8ToCp850("ATTENTION : votre description est incomplète !"),
      Utf8ToCp850("   La comparaison demande au moins 11 symptômes notés et donne son"),
      Utf8ToCp850("   meilleur résultat avec 15 à 30. Notez 0 ce qui est nettement"),
      Utf8ToCp850("   absent : un 0 compte comme un symptôme noté."),
  };
};

const DescriptionTexts& Texts() {
  static const DescriptionTexts texts;
  return texts;
}

constexpr int kWarningLines[6] = {10, 12, 13, 14, 16, 17};
// Lines 21 and 22 of the page are never printed: the short warning ends by line 20.
constexpr int kLastWarningLine = 20;

}  // namespace

int DescribedCount(const Questionnaire& q, const CaseProfile& answers) {
  int k = 0;
  for (int s = 1; s <= q.symptomCount && s <= kMaxSymptoms; ++s) {
    if (SignedAnswer(answers[s]) > 0) ++k;
  }
  return k;
}

int AbsentCount(const Questionnaire& q, const CaseProfile& answers) {
  int zeros = 0;
  for (int s = 1; s <= q.symptomCount && s <= kMaxSymptoms; ++s) {
    if (answers[s] == 0) ++zeros;
  }
  return zeros;
}

int WriteCaseDescription(const Questionnaire& q, const CaseProfile& answers, CaseText& text) {
  const DescriptionTexts& t = Texts();
  text.Clear();
  const int k = DescribedCount(q, answers);
  const std::string count = std::to_string(k);

  // Line 2 goes on after the lead, line 3 tells what follows.
  std::string line2 = t.lead;
  std::string line3;
  if (k == 0) {
    line2 += t.none;
  } else if (k == 1) {
    line2 += "n'ayant qu'un seul";
    line3 = t.single;
  } else if (k > kMaxListedSymptoms) {
    line2.append("ayant ").append(count).append(t.many);
    line3.append("   dont les ").append(std::to_string(kMaxListedSymptoms));
    line3.append(" principaux sont les suivants :");
  } else {
    line2.append("ayant les ").append(count).append(t.listed);
    line3 = "   suivants :";
  }
  // The zeros count toward the answers the comparison needs, as page 1 says: the sentence
  // names them too, so that the two agree ("suivants (et 8 notés absents) :").
  if (const int zeros = AbsentCount(q, answers); k > 0 && zeros > 0) {
    const std::string absent =
        "(et " + std::to_string(zeros) + (zeros == 1 ? Texts().oneAbsent : Texts().absent);
    if (k > kMaxListedSymptoms) {
      // The comma that ended line 2 moves after the parenthesis.
      if (line2.ends_with(',')) line2.pop_back();
      line3.insert(3, absent + ", ");
    } else {
      line3.insert(line3.size() - 2, " " + absent);
    }
  }
  text[2] = line2;
  text[3] = line3;

  // The strongest answers first; within one value in symptom order.
  const int symptomCount = q.symptomCount < kMaxSymptoms ? q.symptomCount : kMaxSymptoms;
  int listed = 0;
  for (int v = 9; v >= 1 && listed < kMaxListedSymptoms; --v) {
    for (int s = 1; s <= symptomCount && listed < kMaxListedSymptoms; ++s) {
      if (SignedAnswer(answers[s]) != v) continue;
      std::string line = SymptomLineText(q, s);
      line += static_cast<char>('0' + v);
      text[5 + listed] = line;
      ++listed;
    }
  }
  const int dashes = 6 + listed;
  text[dashes] = "   -=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-";

  if (k == 1 || k == 2) {
    for (int i = 0; i < 6; ++i) text[kWarningLines[i]] = t.warning[i];
  } else if (k > 2 && AnsweredAfterRules(answers) < kMinComparedAnswers) {
    // At most 10 symptoms are listed here, so the dashes stand by line 16 and the four lines
    // fit; a blank line after the dashes when there is room for it.
    constexpr int kLines = 4;
    const int first = dashes + 2 + kLines - 1 <= kLastWarningLine ? dashes + 2 : dashes + 1;
    for (int i = 0; i < kLines; ++i) text[first + i] = t.thinWarning[i];
  } else if (k == 0) {
    text[11] = t.noSymptom[0];
    text[12] = t.noSymptom[1];
  }
  return k;
}

}  // namespace lisdor
