#pragma once
// The alphabetical index over the questionnaire screens: a list of key words opened at a
// letter, the letters typed in a row narrowing the jump; Enter on a word goes to its symptom,
// on the page shown or through the levels.

#include <string>

#include "questionnaire/screens/level_window.h"
#include "questionnaire/screens/text_rows_view.h"
#include "tv/type_ahead.h"
#include "tv/typed_letters_view.h"

namespace lisdor {

// The entries from the case's index top, the selected one highlighted, in 33 columns: the key
// word (26 columns), a blank, then the number column ("S153"), so that a word of 26
// characters never touches its number, a blank and the grade the case gives the symptom
// (blank when unanswered). The rows end above the window's bottom frame.
class TIndexListView : public TTextRowsView {
 public:
  explicit TIndexListView(const TRect& bounds);
  std::string_view RowText(int y) const override;
  int HighlightRow() const override;

 private:
  mutable std::string row_;
};

class TIndexWindow : public TLevelWindow {
 public:
  // letter: the one typed on the questionnaire screen, the first of the letters in a row.
  explicit TIndexWindow(char letter);
  // Follows a change of the screen's height; a selection below the rows still shown scrolls
  // up onto the last of them.
  void ChangeBounds(const TRect& bounds) override;

  TIndexListView* list;
  TTypedLettersView* typedView;

 private:
  void LevelCommand(uint16_t command) override;
  // A letter goes on the letters typed in a row (shown on the bottom frame) and jumps to the
  // first entry they begin; Backspace starts them again; any other key is refused.
  void LevelKey(TEvent& event) override;
  void TypeLetter(char letter);

  TTypeAhead typeAhead_;
};

// Opens the index at letter (A..Z or a..z). Returns cmOK when the chosen symptom is on the
// symptom page shown (its highlight has moved there), cmCancel when a jump to another page
// is pending, 0 when left by Esc, or cmQuit / cmBegin as typed.
int RunIndex(char letter);

// Goes to symptom choice as the index does: on the symptom page shown its highlight moves
// there and the result is cmOK; otherwise a jump to its page is pending and the result is
// cmCancel. A symptom the questionnaire cannot show gives 0 and changes nothing.
int ShowSymptom(int choice);

}  // namespace lisdor
