#pragma once
// Finds symptoms by a word or a part of one, anywhere in a symptom's wording or in an entry
// of the index, without regard to case or accents ("brul" finds "Douleurs brûlantes"). The
// texts are folded once when the search is made; each search only reads them. Does no input
// and no drawing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "questionnaire/questionnaire.h"

namespace lisdor {

struct WordMatch {
  int16_t symptom = 0;
  int16_t entry = 0;  // the index entry that holds the word; 0 when the wording holds it
  bool operator==(const WordMatch&) const = default;
};

class WordSearch {
 public:
  // Over symptoms 1..symptomCount and the index entries that point at one of them. The
  // questionnaire must outlive the search and stay unchanged.
  explicit WordSearch(const Questionnaire& q);

  // The symptoms whose wording holds word (code page 850; blanks around it do not count), in
  // questionnaire order, then those of the index entries that hold it, in index order: one
  // match a symptom. Nothing for a word of blanks only.
  std::vector<WordMatch> Find(std::string_view word) const;

  // What the match found, in code page 850: the symptom's wording, or the index entry's word.
  std::string Text(const WordMatch& m) const;
  // The title of the page that shows the match's symptom.
  const std::string& PageTitle(const WordMatch& m) const;

 private:
  const Questionnaire* q_;
  std::vector<std::string> wordings_;  // folded, symptom s at s - 1
  struct FoldedEntry {
    int16_t entry;
    int16_t symptom;
    std::string text;
  };
  std::vector<FoldedEntry> entries_;
};

}  // namespace lisdor
