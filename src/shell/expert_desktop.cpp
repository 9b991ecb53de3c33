/*
 * Fills the area behind the windows with blanks and changes the window order on cmNext and cmPrev,
 * leaving other events to the group.
 */
#include "shell/expert_desktop.h"

#include "tv/commands.h"

namespace lisdor {

TExpertBackground::TExpertBackground(const TRect& bounds) : TView(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TExpertBackground::Draw() {
  TDrawBuffer b(size.x);
  b.MoveChar(0, ' ', GetColor(1), size.x);
  WriteLine(0, 0, size.x, size.y, b);
}

TExpertDesktop::TExpertDesktop(const TRect& bounds) : TGroup(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  options |= ofSelectable;
  // Inserted first so that windows added later lie in front of it; cmPrev uses it as the mark for
  // the back.
  background = new TExpertBackground(GetExtent());
  Insert(background);
}

void TExpertDesktop::HandleEvent(TEvent& event) {
  if (event.what == evCommand && event.command == cmNext) {
    SelectNext(false);
    ClearEvent(event);
  } else if (event.what == evCommand && event.command == cmPrev) {
    if (Current()) Current()->PutInFrontOf(background);
    ClearEvent(event);
  } else {
    TGroup::HandleEvent(event);
  }
}

}  // namespace lisdor
