#pragma once
// The search of a symptom by a word, opened by F4 from every questionnaire screen: the word
// typed so far on the first row, below it the questionnaire lines and index entries that hold
// it (case and accents aside) with the grade already given and the page's title, updated at
// each key, the chosen one's words and page whole on the bottom frame. Enter goes to the
// chosen symptom as the index does.

#include <string>
#include <vector>

#include "questionnaire/screens/symptom_list_window.h"
#include "questionnaire/word_search.h"
#include "tv/frame_note_view.h"

namespace lisdor {

class TSearchWindow : public TSymptomListWindow {
 public:
  TSearchWindow();

  // The word typed (CP850) and what it finds, as the window shows them.
  const std::string& Word() const { return word_; }
  TTextLineView* prompt;
  // The chosen match's words and page title whole, which its row may cut.
  TFrameNoteView* wording;

 private:
  // The moves of the base, then the chosen match's words shown on the frame.
  void LevelCommand(uint16_t command) override;
  // A character of a word is added to it, Backspace takes the last one off; the list
  // follows. Any other key is refused.
  void LevelKey(TEvent& event) override;
  void Find();
  void ShowWording();

  WordSearch search_;
  std::vector<WordMatch> found_;
  std::string word_;
  std::string promptText_;
};

// Opens the search. Returns cmShowSymptom after Enter on a match, whose symptom is then the
// navigation's pendingSymptom, 0 when left by Esc, or cmQuit / cmBegin as typed.
int RunSearch();

// The row of a match: the grade given (blank when unanswered), the words found (an index
// entry's marked "(index)") and the title of the symptom's page, in width columns (CP850),
// the last one blank.
std::string SearchRowText(const WordSearch& search, const WordMatch& m, char grade, int width);

}  // namespace lisdor
