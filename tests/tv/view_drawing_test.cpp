/*
 * Checks what reaches the terminal when views overlap, windows change places as the active one,
 * and cells are redrawn. Views draw into the root's screen, and Present then sends on the cells
 * that differ, so each test calls Present before it reads the terminal.
 */
#include <gtest/gtest.h>

#include "tv/window.h"
#include "tv_fixture.h"

namespace lisdor {
namespace {

// Fills its whole area with one character, which shows in the rows who owns each cell. Draw writes
// row 0 and DrawRest the others.
class Fill : public TView {
 public:
  Fill(const TRect& r, char c) : TView(r), ch(c) {}
  void Draw() override { WriteChar(0, 0, static_cast<uint8_t>(ch), 1, size.x), DrawRest(); }
  void DrawRest() {
    for (int y = 1; y < size.y; ++y) WriteChar(0, y, static_cast<uint8_t>(ch), 1, size.x);
  }
  char ch;
};

TEST(ViewDrawing, FrontViewsHideTheOnesBehindAndRemovalShowsThemAgain) {
  MemoryTerminal term;
  test::IdentityRoot root(term);
  auto* back = new Fill(TRect(0, 0, 6, 2), 'a');
  // Inserted later, so it lies in front and covers columns 2 and 3 of the first row.
  auto* front = new Fill(TRect(2, 0, 4, 1), 'b');
  root.Insert(back);
  root.Insert(front);
  back->DrawView();  // drawing the back view leaves the front one intact
  root.screen().Present();
  EXPECT_EQ(term.RowCp850(0).substr(0, 6), "aabbaa");
  // Deleting the view also takes it out of the root and uncovers the one behind: no DrawView is
  // needed here, only Present.
  delete front;
  root.screen().Present();
  EXPECT_EQ(term.RowCp850(0).substr(0, 6), "aaaaaa");
}

TEST(ViewDrawing, FramesAreDoubleWhenActiveSingleOtherwiseWithTheTitleCentred) {
  MemoryTerminal term;
  test::IdentityRoot root(term);
  auto* first = new TWindow(TRect(0, 0, 12, 3), "Ab", 0);
  root.Insert(first);
  root.screen().Present();
  // " Ab " takes 4 of the 12 columns, which leaves 4 on each side: a corner and three lines.
  EXPECT_EQ(term.RowCp850(0).substr(0, 12), "\xC9\xCD\xCD\xCD Ab \xCD\xCD\xCD\xBB");
  EXPECT_EQ(term.RowCp850(1).substr(0, 12), "\xBA          \xBA");
  EXPECT_EQ(term.RowCp850(2).substr(0, 12), "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(term.Cell(0, 0).attr, 9);  // blue window, active frame
  auto* second = new TWindow(TRect(20, 0, 30, 3), "", 0);
  root.Insert(second);  // the new window is selected, the first one turns passive
  root.screen().Present();
  EXPECT_EQ(term.RowCp850(0).substr(0, 3), "\xDA\xC4\xC4");
  EXPECT_EQ(term.Cell(0, 0).attr, 8);
  EXPECT_EQ(term.RowCp850(0).substr(20, 2), "\xC9\xCD");
}

TEST(ViewDrawing, OnlyChangedCellsAreSentToTheTerminal) {
  MemoryTerminal term;
  test::IdentityRoot root(term);
  auto* v = new Fill(TRect(0, 0, 80, 25), 'x');
  root.Insert(v);
  root.screen().Present();
  const long afterFirst = term.CellsWritten();
  EXPECT_EQ(afterFirst, 80 * 25);
  // Draws the same characters and colours again, so the count must stand still.
  v->DrawView();
  root.screen().Present();
  EXPECT_EQ(term.CellsWritten(), afterFirst);
  // The root's own write is not hidden by the view that covers it, and adds just two changed
  // cells.
  root.WriteChar(5, 3, 'y', 1, 2);
  root.screen().Present();
  EXPECT_EQ(term.CellsWritten(), afterFirst + 2);
}

}  // namespace
}  // namespace lisdor
