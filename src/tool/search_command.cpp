// lisdor-tool search: the symptoms whose wording or index entry holds a word, as the
// questionnaire's search window finds them, one a line with the title of their page.
#include <cstdio>
#include <string>

#include "platform/cp850.h"
#include "platform/printable_text.h"
#include "questionnaire/questionnaire.h"
#include "questionnaire/word_search.h"
#include "tool/data_files.h"
#include "tool/tool_commands.h"

namespace lisdor::tool {

int RunSearch(const Args& args) {
  std::string word;
  for (const std::string& a : args) word += (word.empty() ? "" : " ") + a;
  if (word.find_first_not_of(' ') == std::string::npos) {
    std::fputs("lisdor-tool search : il manque le mot à chercher\nusage : lisdor-tool search MOT\n",
               stderr);
    return 2;
  }
  std::string fault;
  if (!LoadQuestionnaireAlone(fault)) {
    std::fprintf(stderr, "lisdor-tool search : %s\n", fault.c_str());
    return 1;
  }
  const WordSearch search(TheQuestionnaire());
  const auto matches = search.Find(Utf8ToCp850(word));
  for (const WordMatch& m : matches) {
    std::printf("%3d  %s%s  (%s)\n", m.symptom, Cp850ToUtf8(search.Text(m)).c_str(),
                m.entry != 0 ? " [index]" : "", Cp850ToUtf8(search.PageTitle(m)).c_str());
  }
  if (matches.empty()) {
    std::fprintf(stderr, "lisdor-tool search : aucun symptôme ne contient %s\n",
                 QuotedInput(word).c_str());
    return 1;
  }
  return 0;
}

}  // namespace lisdor::tool
