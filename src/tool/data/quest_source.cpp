/*
 * Turns the questionnaire source text into the code page 850 lines of QUEST-fr.Txt and into the
 * numbered symptom keys that the remedy sources refer to. ParseQuestSource goes through the source
 * once: the letter in column 1 chooses how a line is checked and laid out, and running counts of
 * pages, chapters and symptoms give the link targets and symptom numbers. Faults go to the log and
 * parsing goes on, so a result comes back even when it is faulty. CheckQuestLines takes that
 * result and loads its lines with the program's loader, to see that the reader agrees with the
 * writer.
 */
#include "tool/data/quest_source.h"

#include <cctype>

#include "platform/printable_text.h"
#include "questionnaire/quest_loader.h"
#include "tool/data/source_text.h"

namespace lisdor::data {

namespace {

// The narrow alphabet keeps blanks, ':' and '#' out of keys; ParseRemedyFile splits its items at
// blanks, cuts them at the first ':' and drops what follows '#'.
bool ValidKey(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    // The cast matters because the cctype functions are undefined for a negative char, which a
    // UTF-8 byte can be.
    if (!(std::islower(static_cast<unsigned char>(c)) ||
          std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
      return false;
  }
  return true;
}

// "  M Title ........ > 7": the kind letter in column 3, the target page ending the line.
std::string ChapterLine(char kind, const std::string& title, int target) {
  // The dots fill up to column 64, so the arrows line up: target 7 gives a line of 68 characters,
  // target 30 one of 69. A title of 59 characters or more leaves no room for dots and pushes the
  // arrow right.
  std::string line = std::string("  ") + kind + " " + title + " ";
  while (line.size() < 64) line += '.';
  return line + " > " + std::to_string(target);
}

// "S wording ........ =": '=' in column 72, the wording ending by column 69.
std::string SymptomLine(const std::string& wording) {
  // The dots stop at column 70 and " =" fills columns 71 and 72. A wording of 67 characters gives
  // 2 + 67 + 1 = 70, hence no dots; one more would push '=' out of its column.
  std::string line = "S " + wording + " ";
  while (line.size() < kSymptomLineWidth - 2) line += '.';
  return line + " =";
}

}  // namespace

// Symptom numbers start at 1, which leaves 0 free to mean an unknown key.
int QuestSource::Number(const std::string& key) const {
  auto it = numberOf.find(key);
  return it == numberOf.end() ? 0 : it->second;
}

QuestSource ParseQuestSource(const std::string& text, const std::string& file, BuildLog& log) {
  QuestSource q;
  int pages = 0, mains = 0, subs = 0, rows = 0;
  bool ended = false;
  // Checks the page that has just ended, so it must run before pages and rows move on to the next
  // one. The first 'P' line finds pages at 0 and has nothing to check.
  auto closePage = [&](int lineNo) {
    if (pages == 0) return;
    // The window depends on the page: 18 rows for page 1, 21 for pages 2 to 6, 20 from page 7 on.
    // The title line is not among the rows counted.
    const int limit = pages == 1 ? kTitleRows : pages <= 6 ? kChapterRows : kSymptomRows;
    if (rows > limit)
      log.Error(file, lineNo,
                "la page " + std::to_string(pages) + " a " + std::to_string(rows) +
                    " lignes ; sa fenêtre n'en montre que " + std::to_string(limit));
    if (rows < 2) log.Error(file, lineNo, "une page doit avoir au moins deux lignes");
  };
  const std::vector<std::string> source = SplitLines(text);
  for (size_t i = 0; i < source.size(); ++i) {
    const int lineNo = static_cast<int>(i + 1);
    const std::string& raw = source[i];
    // Tested before the end check, so blank lines and comments may still follow the 'E' line.
    if (raw.empty() || raw[0] == '#') continue;
    if (ended) {
      log.Error(file, lineNo, "rien ne peut suivre la ligne de fin « E »");
      continue;
    }
    const char kind = raw[0];
    if (raw.size() > 1 && raw[1] != ' ') {
      log.Error(file, lineNo, "une ligne commence par une lettre de genre suivie d'un blanc");
      continue;
    }
    const std::string body = raw.size() > 2 ? raw.substr(2) : "";
    auto cp = ToCp850(body);
    if (!cp) {
      log.Error(file, lineNo, "caractère absent de la page de code 850");
      continue;
    }
    std::string line;
    switch (kind) {
      case 'P':
        closePage(lineNo);
        ++pages;
        rows = 0;
        // The kind letter of 'P' and 'T' lines is not written out, so the title's own first letter
        // has to mark the new page in the built file.
        if (cp->empty() || (*cp)[0] != 'P')
          log.Error(file, lineNo, "un titre de page commence par « P »");
        line = *cp;
        break;
      case 'T':
        line = *cp;
        // A plain text has no mark in the output, so it must not look like another kind: 'P' or
        // 'S' in column 1, or 'C' or 'M' in column 3 where ChapterLine puts its letter.
        if (!line.empty() && (line[0] == 'P' || line[0] == 'S' ||
                              (line.size() > 2 && (line[2] == 'C' || line[2] == 'M'))))
          log.Error(file, lineNo, "ce texte serait lu comme un titre, un chapitre ou un symptôme");
        break;
      case 'M':
      case 'C': {
        const bool main = kind == 'M';
        if (main ? pages != 2 : (pages < 3 || pages > 6)) {
          log.Error(file, lineNo,
                    main ? "un chapitre principal se place en page 2"
                         : "un sous-chapitre se place en pages 3 à 6");
        }
        // Targets follow from the order of the chapters: the 4 main ones lead to pages 3 to 6, the
        // 24 sub-chapters to pages 7 to 30. Moving a chapter line therefore changes the page it
        // opens.
        const int target = main ? 2 + (++mains) : 6 + (++subs);
        line = ChapterLine(kind, *cp, target);
        break;
      }
      case 'S': {
        if (pages < 7) log.Error(file, lineNo, "un symptôme se place en page 7 ou après");
        const size_t bar = body.find('|');
        if (bar == std::string::npos) {
          log.Error(file, lineNo, "un symptôme s'écrit « S clé | libellé »");
          // Leaves the switch and the loop turn together: without a bar there is neither key nor
          // wording, so no symptom number is used up.
          continue;
        }
        const std::string key = Trim(body.substr(0, bar));
        const std::string wording = Trim(body.substr(bar + 1));
        if (!ValidKey(key))
          log.Error(file, lineNo, "clé invalide " + QuotedInput(key) + " (a-z, 0-9, _)");
        if (q.numberOf.count(key)) log.Error(file, lineNo, "clé en double " + QuotedInput(key));
        // The whole body has already passed ToCp850, and this part of it is cut at ASCII
        // characters, so a value is expected here.
        const std::string cpWording = *ToCp850(wording);
        if (cpWording.size() + 2 > kSymptomLineWidth - 3)
          log.Error(file, lineNo,
                    "libellé trop long (" + std::to_string(cpWording.size()) +
                        " caractères, 67 au plus)");
        // A symptom with a bad or repeated key is stored all the same, which keeps the numbers in
        // step with the 'S' lines. For a repeated key, numberOf then gives the later number.
        q.keys.push_back(key);
        q.wordings.push_back(wording);
        q.numberOf[key] = static_cast<int>(q.keys.size());
        line = SymptomLine(cpWording);
        break;
      }
      case 'E':
        closePage(lineNo);
        ended = true;
        // An end line without text becomes one blank, so the line written is never empty.
        line = cp->empty() ? " " : *cp;
        if (line[0] == 'P') log.Error(file, lineNo, "la ligne de fin ne commence pas par « P »");
        q.lines.push_back(line);
        continue;
      default:
        log.Error(file, lineNo, std::string("genre de ligne inconnu « ") + kind + " »");
        continue;
    }
    if (line.size() > 76) log.Error(file, lineNo, "ligne de plus de 76 caractères");
    if (kind != 'P') ++rows;
    q.lines.push_back(line);
  }
  if (!ended) log.Error(file, 0, "la ligne de fin « E » manque");
  if (pages != kQuestPages)
    log.Error(file, 0, std::to_string(pages) + " pages au lieu de " + std::to_string(kQuestPages));
  if (mains != kMainChapters || subs != kSubChapters)
    log.Error(file, 0, "il faut 4 chapitres et 24 sous-chapitres");
  if (q.keys.size() != kSymptomCount)
    log.Error(file, 0, std::to_string(q.keys.size()) + " symptômes au lieu de 278");
  return q;
}

void CheckQuestLines(const QuestSource& quest, BuildLog& log) {
  Questionnaire q;
  const auto anomaly = BuildQuestionnaire(q, quest.lines);
  // An anomaly stops the loading, so the counts and targets below are not looked at after one.
  if (anomaly) {
    log.Error("QUEST-fr.Txt", anomaly->line,
              "anomalie " + std::to_string(anomaly->number) + " (page " +
                  std::to_string(anomaly->page) + ", ligne " + std::to_string(anomaly->row) + ")");
    return;
  }
  if (q.symptomCount != kSymptomCount)
    log.Error("QUEST-fr.Txt : le programme ne lit pas 278 symptômes");
  for (int item = 1; item <= 28; ++item) {
    // Chapters 1-4 open pages 3-6; sub-chapter i (5..28) opens symptom page i + 2.
    const int expected = item + 2;
    if (q.items[item].targetPage != expected)
      log.Error("QUEST-fr.Txt : le chapitre " + std::to_string(item) + " ne mène pas à la page " +
                std::to_string(expected));
  }
  for (int s = 1; s <= q.symptomCount; ++s) {
    if (q.symptoms[s].item == 0)
      log.Error("QUEST-fr.Txt : le symptôme " + std::to_string(s) +
                " n'appartient à aucun sous-chapitre");
  }
}

}  // namespace lisdor::data
