#pragma once
// A text of several lines edited in place: typing inserts, Backspace and Del erase, Enter
// starts a new line, the arrows, Home, End, PgUp and PgDn move; lines are wrapped at the
// view's width (at a blank where there is one) and the view scrolls to keep the cursor in
// sight. Every character that code page 850 shows is taken; a character it lacks is refused
// with the terminal's beep. Its data is the text, lines separated by '\n'.

#include <string>
#include <string_view>
#include <vector>

#include "tv/view.h"

namespace lisdor {

// One row of wrapped text: the bytes [start, end) of the text it shows.
struct TextRow {
  size_t start = 0;
  size_t end = 0;
  bool lastOfLine = false;  // the row that ends a line (before '\n' or the end of the text)
  bool operator==(const TextRow&) const = default;
};

// The rows of text wrapped at width columns. A row holds fewer than width characters when
// it ends a line, so that the cursor after its last character stays within the width; a line
// longer than that breaks after its last blank within the width, or at the width when the
// row has no blank.
std::vector<TextRow> WrapText(std::string_view text, int width);

class TTextArea : public TView {
 public:
  // maxLength: the most characters (line ends included) the text may hold.
  TTextArea(const TRect& bounds, size_t maxLength);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override { return &InputLinePalette(); }
  void SetState(uint16_t flag, bool enable) override;

  const std::string& Text() const { return text_; }
  // Takes a text (CP850, lines separated by '\n'), cut to the most it may hold; the cursor
  // goes to its end.
  void SetText(std::string_view text);
  size_t Cursor() const { return cursor_; }
  int TopRow() const { return top_; }

 private:
  // The row that holds the cursor.
  size_t CursorRow() const;
  // Moves the cursor to column col of row r (or to the row's last place).
  void GoTo(size_t r, size_t col);
  void Insert(char c);
  void Refuse();
  void Rewrap();
  void KeepCursorInSight();

  std::string text_;
  size_t maxLength_;
  size_t cursor_ = 0;
  int top_ = 0;  // first row shown
  std::vector<TextRow> rows_;
};

}  // namespace lisdor
