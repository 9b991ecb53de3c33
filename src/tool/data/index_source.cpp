/*
 * Turns the word lists written by hand for each symptom into the fixed-column lines of the index,
 * and checks such lines with the loader. BuildIndexLines gathers the accepted words in a sorted
 * set, which gives the alphabetical order and brings clashing words together. Errors go to the log
 * without stopping the work, so lines come back even from a faulty source and the caller has to
 * consult the log before using them.
 */
#include "tool/data/index_source.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

#include "platform/cp850.h"
#include "platform/printable_text.h"
#include "questionnaire/index_loader.h"
#include "tool/data/source_text.h"

namespace lisdor::data {

namespace {

struct Entry {
  std::string folded;  // the order: letters without accents, upper case
  std::string word;    // code page 850
  int symptom;
  // The symptom belongs to the key so that one word given to two symptoms stays in the set twice
  // and can be reported; a word repeated for the same symptom merges into one entry.
  bool operator<(const Entry& o) const {
    return std::tie(folded, word, symptom) < std::tie(o.folded, o.word, o.symptom);
  }
};

std::string Folded(const std::string& cp850) {
  std::string f;
  for (char c : cp850) f += FoldedLetter(c);
  return f;
}

// Empty pieces are dropped: "a ; ; b ;" gives a and b. Callers can therefore read the first
// character of a word.
std::vector<std::string> SplitWords(const std::string& list) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    std::string w = Trim(list.substr(start, end - start));
    if (!w.empty()) words.push_back(w);
    start = end + 1;
  }
  return words;
}

}  // namespace

std::vector<std::string> BuildIndexLines(const std::string& text, const std::string& file,
                                         const QuestSource& quest, BuildLog& log) {
  std::set<Entry> entries;
  // One element more than the keys, so that symptom numbers, which start at 1, index it directly.
  std::vector<bool> covered(quest.keys.size() + 1, false);
  const std::vector<std::string> source = SplitLines(text);
  for (size_t i = 0; i < source.size(); ++i) {
    const int lineNo = static_cast<int>(i + 1);
    const std::string line = Trim(source[i]);
    if (line.empty() || line[0] == '#') continue;
    // Only the first colon separates; later ones stay in the words.
    const size_t colon = line.find(':');
    if (colon == std::string::npos) {
      log.Error(file, lineNo, "une ligne s'écrit « clé : mot ; mot »");
      continue;
    }
    const std::string key = Trim(line.substr(0, colon));
    const int symptom = quest.Number(key);
    if (symptom == 0) {
      log.Error(file, lineNo, "clé de symptôme inconnue " + QuotedInput(key));
      continue;
    }
    for (const std::string& word : SplitWords(line.substr(colon + 1))) {
      auto cp = ToCp850(word);
      if (!cp) {
        log.Error(file, lineNo,
                  "caractère absent de la page de code 850 dans " + QuotedInput(word));
        continue;
      }
      const unsigned char first = static_cast<unsigned char>((*cp)[0]);
      if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) {
        log.Error(file, lineNo, QuotedInput(word) + " doit commencer par une lettre sans accent");
        continue;
      }
      // Measured after the conversion, where an accented letter is one byte; in UTF-8 it would
      // count as two.
      if (cp->size() > kIndexWordLimit) {
        log.Error(file, lineNo,
                  QuotedInput(word) + " dépasse 25 caractères (un blanc doit précéder le numéro)");
        continue;
      }
      entries.insert(Entry{Folded(*cp), *cp, symptom});
      // Set only once a word has passed the checks, so a symptom whose words are all refused is
      // also reported as having none.
      covered[symptom] = true;
    }
  }
  for (size_t s = 1; s < covered.size(); ++s) {
    if (!covered[s]) log.Error(file, 0, "le symptôme « " + quest.keys[s - 1] + " » n'a aucun mot");
  }
  // The entries sort by their folded words: the same words for two symptoms stand together.
  for (auto e = entries.begin(); e != entries.end(); ++e) {
    const auto next = std::next(e);
    // Comparing neighbours is enough: if entries with equal folded words hold different symptoms,
    // some adjacent pair differs.
    if (next != entries.end() && next->folded == e->folded && next->symptom != e->symptom) {
      log.Error(file, 0,
                QuotedInput(Cp850ToUtf8(e->word)) + " désigne deux symptômes (« " +
                    quest.keys[static_cast<size_t>(e->symptom - 1)] + " » et « " +
                    quest.keys[static_cast<size_t>(next->symptom - 1)] +
                    " ») : dites lequel dans les mots de chacun");
    }
  }
  if (entries.size() > kIndexCapacity)
    log.Error(file, 0, std::to_string(entries.size()) + " mots, 1300 au plus");
  std::vector<std::string> lines;
  for (const Entry& e : entries) {
    std::string line = e.word;
    // The length check above ensures that this only pads and never cuts. Symptom 7 then gives "S",
    // two blanks and "7" in columns 27 to 30.
    line.resize(kIndexWordWidth, ' ');
    char number[8];
    std::snprintf(number, sizeof number, "S%3d", e.symptom);
    lines.push_back(line + number);
  }
  return lines;
}

void CheckIndexLines(const std::vector<std::string>& lines, BuildLog& log) {
  SymptomIndex index;
  BuildSymptomIndex(index, lines, [&](std::string_view bad) {
    log.Error("INDEX-fr.Txt : ligne refusée par le programme « " + std::string(bad) + " »");
  });
  // The loaded entries are numbered from 1, so the last one is at count itself.
  for (int n = 1; n <= index.count; ++n) {
    const int s = index.entries[n].symptomNo;
    if (s < 1 || s > 278)
      log.Error("INDEX-fr.Txt : entrée " + std::to_string(n) + " sans symptôme");
  }
}

}  // namespace lisdor::data
