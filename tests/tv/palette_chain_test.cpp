/*
 * Checks how a view's colour index is translated on its way up through its owners. The root maps
 * each index to itself, so GetColor returns the application entry that the window or dialog
 * palette chose. Views must be inserted before their colours are asked for, as the way up runs
 * through the owner.
 */
#include <gtest/gtest.h>

#include "tv/button.h"
#include "tv/dialog.h"
#include "tv/status_line.h"
#include "tv/window.h"
#include "tv_fixture.h"

namespace lisdor {
namespace {

TEST(PaletteChain, ViewColoursReachTheApplicationEntriesOfTheirWindow) {
  MemoryTerminal term;
  test::IdentityRoot root(term);
  auto* blue = new TWindow(TRect(0, 0, 20, 10), "", 0);
  root.Insert(blue);
  auto* plain = new TView(TRect(1, 1, 5, 2));
  blue->Insert(plain);
  // A view without palette uses its window's: colour 1 normal, 4 highlight.
  EXPECT_EQ(plain->GetColor(1), 8);
  EXPECT_EQ(plain->GetColor(4), 11);
  // The change counts from the next GetColor on, with no redraw: index 1 moves from 8 to 16, then
  // to 24 for grey.
  blue->palette = WindowPalette::kCyan;
  EXPECT_EQ(plain->GetColor(1), 16);
  EXPECT_EQ(plain->GetColor(4), 19);
  blue->palette = WindowPalette::kGrey;
  EXPECT_EQ(plain->GetColor(1), 24);
  EXPECT_EQ(plain->GetColor(8), 31);
  // Beyond the window palette: the error attribute.
  EXPECT_EQ(plain->GetColor(9), kErrorAttr);
  // Indexes start at 1, so 0 is refused like one past the eighth entry.
  EXPECT_EQ(plain->GetColor(0), kErrorAttr);
}

TEST(PaletteChain, DialogControlsAndStatusLineFollowTheDialogLayout) {
  MemoryTerminal term;
  test::IdentityRoot root(term);
  auto* dialog = new TDialog(TRect(0, 0, 30, 8), "D");
  root.Insert(dialog);
  auto* button = new TButton(TRect(2, 2, 12, 4), "~O~ui", 12, bfNormal);
  dialog->Insert(button);
  EXPECT_EQ(button->GetColor(1), 41);         // button normal
  EXPECT_EQ(button->GetColor(3), 43);         // button selected
  EXPECT_EQ(button->GetColor(5), 45);         // shortcut
  EXPECT_EQ(button->GetColor(8), 46);         // shadow
  EXPECT_EQ(dialog->frame->GetColor(3), 33);  // active frame
  // Inserted in the root and not in the dialog, so only its own palette shifts the index: 1
  // becomes 2.
  auto* status = new TStatusLine(TRect(0, 24, 80, 25), {});
  root.Insert(status);
  EXPECT_EQ(status->GetColor(1), 2);
  EXPECT_EQ(status->GetColor(3), 4);
}

}  // namespace
}  // namespace lisdor
