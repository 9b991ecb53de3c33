/*
 * Draws a caption that lights up with its linked view and turns its shortcut key into a selection
 * of that view.
 */
#include "tv/label.h"

#include <cctype>

#include "tv/group.h"
#include "tv/screen_mode.h"

namespace lisdor {

TLabel::TLabel(const TRect& bounds, std::string labelText, TView* linked)
    : TView(bounds), text(std::move(labelText)), link(linked) {
  // Sees keys both before and after the current view.
  options |= ofPreProcess | ofPostProcess;
}

void TLabel::Draw() {
  const bool lit = light || (link && link->Focused());
  const uint8_t color = GetColor(lit ? 2 : 1);
  const uint8_t shortcut = GetColor(lit ? 4 : 3);
  TDrawBuffer b(size.x);
  b.MoveChar(0, ' ', color, size.x);
  b.MoveCStr(1, text, color, shortcut);
  // On a monochrome set-up both label colours look alike: a marker shows the lit label.
  if (ShowMarkers) b.PutChar(0, lit ? 0xAF : ' ');  // »
  WriteLine(0, 0, size.x, 1, b);
}

void TLabel::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what != evKeyDown || !link) return;
  const auto p = text.find('~');
  // The shortcut is the character after the first ~; without one, keys are ignored.
  if (p == std::string::npos || p + 1 >= text.size()) return;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[p + 1])));
  // The bare letter counts only after the current view has left it unused, so typing in a field is
  // not intercepted; Alt with the letter works in either phase.
  const bool inPost = owner && owner->phase == Phase::kPostProcess;
  if (event.keyCode == AltKey(c) ||
      (inPost && std::toupper(event.CharCode()) == static_cast<unsigned char>(c))) {
    if (link->options & ofSelectable) link->Select();
    ClearEvent(event);
  }
}

}  // namespace lisdor
