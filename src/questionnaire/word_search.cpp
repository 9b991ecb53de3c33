/*
 * Looks for a piece of text in the symptoms' wordings and the index words. The constructor stores
 * folded copies and Find folds the word the same way, so a plain substring search is enough. A
 * match carries numbers rather than text; Text and PageTitle look them up in the questionnaire,
 * which gives the unfolded words for display.
 */
#include "questionnaire/word_search.h"

#include <algorithm>
#include <bitset>

#include "platform/cp850.h"
#include "questionnaire/symptom_text.h"

namespace lisdor {

namespace {

// The key word of an index entry: columns 1 to 26, without the blanks that pad it.
std::string_view EntryWord(const IndexEntry& e) {
  std::string_view word = std::string_view(e.text).substr(0, 26);
  while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
  return word;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

WordSearch::WordSearch(const Questionnaire& q) : q_(&q) {
  const int symptoms = std::min<int>(q.symptomCount, kMaxSymptoms);
  wordings_.reserve(static_cast<size_t>(symptoms));
  for (int s = 1; s <= symptoms; ++s) wordings_.push_back(FoldCp850(SymptomWording(q, s)));
  for (int n = 1; n <= q.index.count; ++n) {
    const IndexEntry& e = q.index.entries[n];
    // Find uses the symptom number as a bit position and relies on this range.
    if (e.symptomNo < 1 || e.symptomNo > symptoms) continue;
    entries_.push_back({static_cast<int16_t>(n), e.symptomNo, FoldCp850(EntryWord(e))});
  }
}

std::vector<WordMatch> WordSearch::Find(std::string_view word) const {
  std::vector<WordMatch> found;
  const std::string folded = FoldCp850(Trimmed(word));
  // An empty string is found in every text, so without this return each symptom would be listed.
  if (folded.empty()) return found;
  std::bitset<kMaxSymptoms + 1> listed;
  for (size_t i = 0; i < wordings_.size(); ++i) {
    if (wordings_[i].find(folded) == std::string::npos) continue;
    found.push_back({static_cast<int16_t>(i + 1), 0});
    listed.set(i + 1);
  }
  // Runs after the wordings, so a symptom found by its wording is not repeated for an index entry;
  // of several entries for one symptom, the first that holds the word is kept.
  for (const FoldedEntry& e : entries_) {
    if (listed.test(static_cast<size_t>(e.symptom)) || e.text.find(folded) == std::string::npos) {
      continue;
    }
    found.push_back({e.symptom, e.entry});
    listed.set(static_cast<size_t>(e.symptom));
  }
  return found;
}

std::string WordSearch::Text(const WordMatch& m) const {
  return m.entry == 0 ? SymptomWording(*q_, m.symptom)
                      : std::string(EntryWord(q_->index.entries[m.entry]));
}

const std::string& WordSearch::PageTitle(const WordMatch& m) const {
  const QuestionPage& page = q_->pages[q_->symptoms[m.symptom].page];
  return q_->lines[page.headerLine].text;
}

}  // namespace lisdor
