#include "analysis/case_description.h"

#include <string>

#include "analysis/profile_vector.h"
#include "platform/cp850.h"

namespace lisdor {

namespace {

struct DescriptionTexts {
  std::string lead = Utf8ToCp850("   Le patient (ou le remède) a été décrit comme ");
  std::string none = Utf8ToCp850("n'ayant pas de symptôme.");
  std::string many = Utf8ToCp850(" symptômes,");
  std::string single = Utf8ToCp850("   symptôme :");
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
};

const DescriptionTexts& Texts() {
  static const DescriptionTexts texts;
  return texts;
}

constexpr int kWarningLines[6] = {10, 12, 13, 14, 16, 17};

}  // namespace

int DescribedCount(const Questionnaire& q, const CaseProfile& answers) {
  int k = 0;
  for (int s = 1; s <= q.symptomCount && s <= kMaxSymptoms; ++s) {
    if (SignedAnswer(answers[s]) > 0) ++k;
  }
  return k;
}

const std::string& SymptomLineText(const Questionnaire& q, int s) {
  const SymptomRef& ref = q.symptoms[s];
  return q.lines[q.pages[ref.page].firstLine + ref.row - 1].text;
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
    line2.append("ayant les ").append(count).append(t.many);
    line3 = "   suivants :";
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
  text[6 + listed] = "   -=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-";

  if (k == 1 || k == 2) {
    for (int i = 0; i < 6; ++i) text[kWarningLines[i]] = t.warning[i];
  } else if (k == 0) {
    text[11] = t.noSymptom[0];
    text[12] = t.noSymptom[1];
  }
  return k;
}

}  // namespace lisdor
