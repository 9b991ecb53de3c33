/*
 * A button drawn as a face with a shadow, which turns keys and the cmDefault broadcast into its
 * command. HandleEvent decides whether an event is meant for it and calls Press, which queues the
 * command; the event is then cleared so that no other view acts on it too. A change of focus or
 * availability redraws it through SetState.
 */
#include "tv/button.h"

#include <cctype>

#include "tv/commands.h"
#include "tv/group.h"
#include "tv/screen_mode.h"

namespace lisdor {
namespace {

// The shortcut letter of a title with ~ marks (upper case), or 0.
char HotKey(const std::string& title) {
  const auto p = title.find('~');
  // A mark at the very end has no letter after it: "OK~" gives 0.
  if (p == std::string::npos || p + 1 >= title.size()) return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(title[p + 1])));
}

}  // namespace

TButton::TButton(const TRect& bounds, std::string buttonTitle, uint16_t buttonCommand,
                 uint8_t buttonFlags)
    : TView(bounds), title(std::move(buttonTitle)), command(buttonCommand), flags(buttonFlags) {
  // Pre- and post-processing let the button see keys while another view has the focus, which its
  // shortcut needs.
  options |= ofSelectable | ofPreProcess | ofPostProcess;
}

void TButton::Draw() {
  uint8_t cButton = GetColor(1);
  uint8_t cShortcut = GetColor(5);
  // Disabled wins over focused, and focused over default.
  if (state & sfDisabled) {
    cButton = cShortcut = GetColor(4);
  } else if (Focused()) {
    cButton = GetColor(3);
    cShortcut = GetColor(7);
  } else if (flags & bfDefault) {
    cButton = GetColor(2);
    cShortcut = GetColor(6);
  }
  const uint8_t cShadow = GetColor(8);
  const int s = size.x - 1;  // face width; the last column is the shadow
  // The last row is shadow, so the title is centred in the rows above it: heights 2 and 3 give row
  // 0, height 4 gives row 1.
  const int titleRow = size.y > 1 ? (size.y - 2) / 2 : 0;
  TDrawBuffer b(size.x);
  // The second condition gives a button one row high its single pass; it then returns without a
  // bottom shadow.
  for (int y = 0; y < size.y - 1 || (size.y == 1 && y == 0); ++y) {
    b.MoveChar(0, ' ', cButton, s);
    // A lower half block on the first row makes the shadow start half a row down; full blocks
    // follow.
    b.MoveChar(s, y == 0 ? 0xDC : 0xDB, cShadow, 1);
    if (y == titleRow) {
      const int len = CStrLen(title);
      // A face of 9 columns and "~O~K" (2 columns) give column 3. A title wider than the face
      // starts at 0.
      const int l = (flags & bfLeftJust) ? 1 : std::max(0, (s - len) / 2);
      b.MoveCStr(l, title, cButton, cShortcut);
      if (ShowMarkers && Focused()) {
        b.PutChar(0, 0xAF);      // »
        b.PutChar(s - 1, 0xAE);  // «
      }
    }
    WriteLine(0, y, size.x, 1, b);
    if (size.y == 1) return;
  }
  // The bottom shadow is shifted one column right, to end under the side shadow.
  b.MoveChar(0, ' ', cShadow, 1);
  b.MoveChar(1, 0xDF, cShadow, s);
  WriteLine(0, size.y - 1, size.x, 1, b);
}

void TButton::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (state & sfDisabled) return;
  if (event.what == evKeyDown) {
    const char c = HotKey(title);
    const bool inPost = owner && owner->phase == Phase::kPostProcess;
    const bool byAlt = c != 0 && event.keyCode == AltKey(c);
    // The bare letter counts only in the post-process phase, after the focused view has had its
    // chance to take it as typed text.
    const bool byLetter =
        c != 0 && inPost && std::toupper(event.CharCode()) == static_cast<unsigned char>(c);
    const bool bySpace = !inPost && Focused() && event.CharCode() == ' ';
    if (byAlt || byLetter || bySpace) {
      Press();
      ClearEvent(event);
    }
  } else if (event.what == evBroadcast && event.command == cmDefault && ActsAsDefault()) {
    Press();
    ClearEvent(event);
  }
}

bool TButton::ActsAsDefault() const {
  if (Focused()) return true;
  // The default button gives way to another button that has the focus.
  const TView* focused = owner ? owner->Current() : nullptr;
  // With no current view the cast gives null, so the default button still answers.
  return (flags & bfDefault) && !dynamic_cast<const TButton*>(focused);
}

void TButton::SetState(uint16_t flag, bool enable) {
  // The base class goes first, so that the redraw sees the new state.
  TView::SetState(flag, enable);
  if (flag & (sfSelected | sfActive | sfFocused | sfDisabled)) DrawView();
}

void TButton::Press() {
  PutEvent(TEvent::Command(command, reinterpret_cast<intptr_t>(this)));
}

}  // namespace lisdor
