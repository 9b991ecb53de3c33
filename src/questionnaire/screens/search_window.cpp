/*
 * Runs the search anew whenever the typed word changes. LevelKey edits word_ and calls Find, which
 * fills found_, the list's rows, the count and the prompt, then ends in ShowWording for the bottom
 * frame. The rows go to the list in the order of found_, so the list's row number also picks the
 * match there. Moving the highlight refreshes the frame text without a new search; Enter is left
 * to the base.
 */
#include "questionnaire/screens/search_window.h"

#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "tv/keys.h"

namespace lisdor {

namespace {

// The word on the first row of the interior, the column heads on the second, the matches
// below.
constexpr int kInteriorWidth = 78;
// A full word, the 15 characters before it and the cursor sign take 46 columns, just what the
// 31-character hint leaves on the first row: 78 - 31 - 1 = 46.
constexpr size_t kMaxWordBytes = 30;
// The columns of a row: grade, words found, page title.
constexpr int kWordsColumn = 6;
constexpr int kWordsWidth = 44;

// Bytes from 0x80 up are let in for the accented letters of CP850; c is unsigned, or they would
// compare as negative.
bool WordCharacter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '-' || c == '\'' || c >= 0x80;
}

// Cuts as well as pads: a text longer than width loses its end, so the columns after it stay in
// place.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The words of a match, an index entry's marked.
std::string MatchWords(const WordSearch& search, const WordMatch& m) {
  std::string words = search.Text(m);
  if (m.entry != 0) words += " (index)";
  return words;
}

// The page's name without its number ("Page 29 : Dos et membres" -> "Dos et membres").
std::string_view PageName(const WordSearch& search, const WordMatch& m) {
  std::string_view page = search.PageTitle(m);
  if (const size_t colon = page.find(" : "); page.starts_with("Page ") && colon != page.npos) {
    page.remove_prefix(colon + 3);
  }
  return page;
}

}  // namespace

std::string SearchRowText(const WordSearch& search, const WordMatch& m, char grade, int width) {
  const std::string words = MatchWords(search, m);
  const std::string_view page = PageName(search, m);
  std::string row = Padded("  " + std::string(1, grade == '-' ? ' ' : grade), kWordsColumn) +
                    Padded(words, kWordsWidth) + "  " + std::string(page);
  // The last column stays blank: the list shows its arrows there.
  const size_t columns = static_cast<size_t>(std::max(width, 1));
  // At width 78 the text is cut to 77 characters before the row is filled up again. Taking width
  // as at least 1 keeps this unsigned subtraction from wrapping round.
  if (row.size() > columns - 1) row.resize(columns - 1);
  row.resize(columns, ' ');
  return row;
}

TSearchWindow::TSearchWindow()
    : TSymptomListWindow(Utf8ToCp850("Chercher un symptôme"), hcSearch, 3),
      prompt(new TTextLineView(TRect(1, 1, 1 + kInteriorWidth, 2))),
      wording(new TFrameNoteView(TRect(1, size.y - 1, 1 + kInteriorWidth, size.y), "")),
      search_(TheQuestionnaire()) {
  auto* heads = new TTextLineView(TRect(1, 2, 1 + kInteriorWidth, 3));
  heads->text =
      Padded(" Note", kWordsColumn) + Padded(Utf8ToCp850("Mots trouvés"), kWordsWidth) + "  Page";
  Insert(prompt);
  Insert(heads);
  Insert(wording);
  // Comes last, since it writes to prompt, list and wording; with word_ still empty it shows the
  // hint and no rows.
  Find();
}

void TSearchWindow::Find() {
  std::vector<std::string> texts;
  std::vector<int16_t> symptoms;
  found_ = search_.Find(word_);
  const std::vector<WordMatch>& found = found_;
  const ProfileText& answers = TheCase().text;
  for (const WordMatch& m : found) {
    texts.push_back(SearchRowText(search_, m, answers[m.symptom], kInteriorWidth));
    symptoms.push_back(m.symptom);
  }
  std::string count;
  if (word_.find_first_not_of(' ') == std::string::npos) {
    count = Utf8ToCp850("(un mot ou une partie d'un mot)");
  } else if (found.empty()) {
    count = Utf8ToCp850("aucun symptôme ne le contient");
  } else {
    count = std::to_string(found.size()) +
            Utf8ToCp850(found.size() == 1 ? " symptôme trouvé" : " symptômes trouvés");
  }
  prompt->text = Utf8ToCp850(" Mot cherché : ") + word_ + "_";
  // With "3 symptômes trouvés", 19 characters, the left part is brought to 58 columns, so the text
  // ends at 77 of 78.
  prompt->text =
      Padded(prompt->text, static_cast<size_t>(kInteriorWidth) - count.size() - 1) + count;
  prompt->DrawView();
  list->SetRows(std::move(texts), std::move(symptoms));
  // Reads the list's chosen row against found_, so it has to follow the new rows.
  ShowWording();
}

void TSearchWindow::LevelCommand(uint16_t command) {
  TSymptomListWindow::LevelCommand(command);
  if (command != cmOK) ShowWording();
}

void TSearchWindow::ShowWording() {
  const int row = list->ChosenRow();
  std::string words;
  // With nothing found no row passes this test; words then stays empty, which hides the note
  // below.
  if (row >= 0 && row < static_cast<int>(found_.size())) {
    const WordMatch& m = found_[static_cast<size_t>(row)];
    // The page's name too when both fit, a piece of frame line kept at the end.
    const size_t room = kInteriorWidth - 2;
    words = " " + MatchWords(search_, m) + " : " + std::string(PageName(search_, m)) + " ";
    if (words.size() > room) words = " " + MatchWords(search_, m) + " ";
    if (words.size() > room) words.resize(room);
  }
  wording->text = words;
  wording->Show(!words.empty());
}

void TSearchWindow::LevelKey(TEvent& event) {
  const uint8_t ch = event.CharCode();
  const uint16_t key = event.keyCode;
  ClearEvent(event);
  if (key == kbBack && !word_.empty()) {
    word_.pop_back();
    Find();
  } else if (key != kbBack && WordCharacter(ch) && word_.size() < kMaxWordBytes) {
    word_ += static_cast<char>(ch);
    Find();
  } else {
    ErrorBeep();
  }
}

int RunSearch() {
  return RunSymptomList(new TSearchWindow());
}

}  // namespace lisdor
