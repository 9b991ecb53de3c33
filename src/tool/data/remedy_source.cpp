/*
 * Reads remedy files into a list of names, descriptions and symptom grades, then puts the whole
 * list in its final order and checks it. ParseRemedyFile appends to the same list for each file
 * and needs the questionnaire already parsed, since grades are stored under its symptom numbers.
 * FinishRemedies belongs after the last file, because sorting, duplicates and the total concern
 * all remedies together. Both log faults and carry on.
 */
#include "tool/data/remedy_source.h"

#include <algorithm>
#include <sstream>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "platform/printable_text.h"
#include "records/remedy_descriptions.h"
#include "tool/data/source_text.h"

namespace lisdor::data {

namespace {

bool Letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

// Names longer than 20 bytes are cut, so two that differ only after byte 20 give the same field.
std::array<char, kRemedyNameBytes> PaddedName(const std::string& name) {
  std::array<char, kRemedyNameBytes> field;
  field.fill(' ');
  std::copy_n(name.begin(), std::min(name.size(), kRemedyNameBytes), field.begin());
  return field;
}

void ParseRemedyFile(const std::string& text, const std::string& file, const QuestSource& quest,
                     std::vector<RemedySource>& remedies, BuildLog& log) {
  // Starts at null for each file, so grades at the top of a file cannot fall to the last remedy of
  // the file before.
  RemedySource* current = nullptr;
  bool describing = false;  // only comment lines since the name
  const std::vector<std::string> source = SplitLines(text);
  for (size_t i = 0; i < source.size(); ++i) {
    const int lineNo = static_cast<int>(i + 1);
    std::string line = source[i];
    // The whole-line comments directly under a name are its description. Any other line, even a
    // blank one, ends it, and later comments are dropped.
    if (describing && Trim(line).rfind('#', 0) == 0) {
      const auto words = ToCp850(Trim(Trim(line).substr(1)));
      if (!words) {
        log.Error(file, lineNo, "description hors de la page de code 850");
      } else if (!words->empty()) {
        if (!current->description.empty()) current->description += ' ';
        current->description += *words;
      }
      continue;
    }
    describing = false;
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    line = Trim(line);
    if (line.empty()) continue;
    if (line[0] == '=' || line[0] == '*') {
      auto name = ToCp850(Trim(line.substr(1)));
      RemedySource r;
      r.polychrest = line[0] == '*';
      r.file = file;
      r.line = lineNo;
      // A remedy without a usable name is still added below: its grades then go to its own entry
      // and not to the remedy before it.
      if (!name || name->empty()) {
        log.Error(file, lineNo, "nom de remède vide ou hors de la page de code 850");
      } else {
        r.name = *name;
        if (r.name.size() > kRemedyNameBytes)
          log.Error(file, lineNo,
                    "nom de plus de 20 caractères " + QuotedInput(r.name) + " : abréger");
        if (!Letter(r.name[0])) log.Error(file, lineNo, "un nom de remède commence par une lettre");
      }
      remedies.push_back(r);
      // The pointer is taken again after every push_back, because growth of the vector may move
      // its elements.
      current = &remedies.back();
      describing = true;
      continue;
    }
    if (!current) {
      log.Error(file, lineNo, "des notes avant le premier nom de remède");
      continue;
    }
    std::istringstream items(line);
    std::string item;
    while (items >> item) {
      // Without a colon, find gives npos and substr returns the whole item; the test below then
      // refuses it before s is used.
      const size_t colon = item.find(':');
      const std::string key = item.substr(0, colon);
      const int s = quest.Number(key);
      // Exactly one digit must follow the first colon: "toux:3" has its colon at 4 and size 6, so
      // it passes, while "toux:10" has size 7 and is refused.
      if (colon == std::string::npos || colon + 2 != item.size() || item[colon + 1] < '0' ||
          item[colon + 1] > '9') {
        log.Error(file, lineNo, QuotedInput(item) + " : une note s'écrit clé:chiffre");
        continue;
      }
      if (s == 0) {
        log.Error(file, lineNo, "clé de symptôme inconnue " + QuotedInput(key));
        continue;
      }
      // The first grade given to a symptom stands; a second one is reported and ignored.
      if (current->answers[s] != kNotAnswered) {
        log.Error(file, lineNo, QuotedInput(key) + " noté deux fois pour " + current->name);
        continue;
      }
      current->answers[s] = static_cast<uint8_t>(item[colon + 1] - '0');
    }
  }
}

void FinishRemedies(std::vector<RemedySource>& remedies, BuildLog& log) {
  // Bytes are compared as unsigned, since a signed char would put accented letters, which lie
  // above 127 in code page 850, before 'A'. The sort is stable, so remedies with equal names keep
  // the order in which they were read.
  std::stable_sort(
      remedies.begin(), remedies.end(), [](const RemedySource& a, const RemedySource& b) {
        const auto fa = PaddedName(a.name), fb = PaddedName(b.name);
        return std::lexicographical_compare(
            fa.begin(), fa.end(), fb.begin(), fb.end(),
            [](char x, char y) { return static_cast<uint8_t>(x) < static_cast<uint8_t>(y); });
      });
  for (size_t i = 0; i < remedies.size(); ++i) {
    RemedySource& r = remedies[i];
    // Equal names are neighbours once sorted, so looking one entry back finds every duplicate. The
    // error points at the one read later.
    if (i > 0 && PaddedName(remedies[i - 1].name) == PaddedName(r.name))
      log.Error(r.file, r.line, "remède en double " + QuotedInput(r.name));
    if (r.description.size() > kMaxDescriptionBytes)
      log.Error(r.file, r.line,
                r.name + " : description de plus de " + std::to_string(kMaxDescriptionBytes) +
                    " caractères");
    // The rules make the stored profile what the comparison makes of it as a case.
    ApplyAnswerRules(r.answers);
    // Counted after the rules have been applied, because it is the adjusted profile that must hold
    // enough answers.
    if (const int answered = AnsweredAfterRules(r.answers); answered < kMinComparedAnswers)
      log.Error(r.file, r.line,
                r.name + " : " + std::to_string(answered) +
                    " symptômes notés avec les règles de réponse, " +
                    std::to_string(kMinComparedAnswers) + " au moins");
  }
  if (remedies.size() != static_cast<size_t>(kRemedyCount))
    log.Error(std::to_string(remedies.size()) + " remèdes au lieu de " +
              std::to_string(kRemedyCount));
}

}  // namespace lisdor::data
