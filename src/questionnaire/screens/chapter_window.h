#pragma once
// The window of a chapter page: the main chapters (page 2) or the sub-chapters of one main
// chapter (pages 3 to 6), the current one highlighted. Enter opens the level below, arrows
// move the highlight with wrap-around, PgDn and PgUp on the sub-chapters switch main chapter.

#include <cstdint>
#include <string>

#include "questionnaire/screens/level_window.h"
#include "questionnaire/screens/page_lines_view.h"

namespace lisdor {

// The chapter page's lines with the current item's row highlighted while the window's level
// is the one running; an item's line shows after its title how many lines of the case it
// holds are answered ("Peurs (3) ....").
class TChapterView : public TPageLinesView {
 public:
  TChapterView(const TRect& bounds, int page, uint16_t levelContext);
  int HighlightRow() const override;
  std::string_view RowText(int y) const override;

  int page;
  uint16_t levelContext;  // hcCaseStep1 (main chapters) or hcCaseStep2 (sub-chapters)

 private:
  mutable std::string row_;
};

class TChapterWindow : public TLevelWindow {
 public:
  // levelContext: hcCaseStep1 for page 2, hcCaseStep2 for a sub-chapter page.
  TChapterWindow(int page, uint16_t levelContext);

  TChapterView* view;

 private:
  void LevelCommand(uint16_t command) override;
  void ClearCurrent() override;
  // Asks for main chapter c with its first sub-chapter, through the level above.
  void SwitchToChapter(int c);
};

}  // namespace lisdor
