/*
 * Builds small dialogs, runs them modally and returns the command that ended them. The entry
 * points settle the bounds in desktop coordinates; TopGroup then turns these into application
 * coordinates and names the application as host, and ExecInGroup inserts the dialog there and runs
 * it. The dialog belongs to a unique_ptr in the function that built it, so its fields can still be
 * read after the run. Without an application or desktop no box appears and the result is cmCancel.
 */
#include "shell/message_box.h"

#include <memory>

#include "platform/cp850.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"
#include "shell/name_field.h"
#include "tv/button.h"
#include "tv/commands.h"
#include "tv/dialog.h"
#include "tv/keys.h"
#include "tv/static_text.h"

namespace lisdor {
namespace {

struct BoxButton {
  uint16_t flag;
  const char* label;
  uint16_t command;
};

// The order here is the order on the screen from left to right, and it decides which button counts
// as the first for the focus.
constexpr BoxButton kButtons[] = {
    {mfYesButton, "~O~ui", cmYes},
    {mfNoButton, "~N~on", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "ESC", cmCancel},
};

constexpr const char* kTitles[] = {"Attention", "Erreur", "Information", "Confirmer"};

// A box of width x height centred on the desktop.
TRect CentredOnDesktop(int width, int height) {
  TRect r(0, 0, width, height);
  if (HaveApp() && App().Desktop()) {
    const TPoint d = App().Desktop()->size;
    // A box of 56 x 8 on a desktop of 80 x 23 moves to column 12, row 7.
    r.Move((d.x - width) / 2, (d.y - height) / 2);
  }
  return r;
}

// The boxes run in the application itself, in front of every window: the desktop's and
// the lists that run above the desktop alike. Gives the group and moves bounds from desktop
// to application coordinates.
TGroup* TopGroup(TRect& bounds) {
  if (!HaveApp() || !App().Desktop()) return nullptr;
  // With the title line shown the desktop starts at row 1, so desktop row 7 becomes application
  // row 8.
  bounds.Move(App().Desktop()->origin.x, App().Desktop()->origin.y);
  return &App();
}

// A dialog without shadow and without frame icons.
template <typename Dialog = TDialog>
Dialog* PlainDialog(const TRect& bounds, std::string_view title) {
  auto* d = new Dialog(bounds, std::string(title));
  d->state = static_cast<uint16_t>(d->state & ~sfShadow);
  d->flags = 0;
  return d;
}

// The message box's dialog. Enter presses the focused button, also where the status line of
// the current screen has turned Enter into cmOK before the box saw the key.
class TMessageDialog : public TDialog {
 public:
  using TDialog::TDialog;
  void HandleEvent(TEvent& event) override {
    // A box without buttons keeps cmOK from the status line: it is how it is confirmed.
    if (event.what == evCommand && event.command == cmOK && !buttons.empty() &&
        !IsButton(event.info)) {
      // In a box with Oui and Non, Enter may arrive as cmOK, which neither button sends; as a key
      // again it presses the focused one. A cmOK from the OK button itself must pass, or pressing
      // it would only produce Enter again.
      event = TEvent::Key(kbEnter);
    }
    TDialog::HandleEvent(event);
  }
  // Not owned through this list: the dialog holds them as subviews. It must be filled before the
  // box runs, since HandleEvent decides by it.
  std::vector<TButton*> buttons;

 private:
  bool IsButton(intptr_t source) const {
    for (const TButton* b : buttons) {
      if (reinterpret_cast<intptr_t>(b) == source) return true;
    }
    return false;
  }
};

}  // namespace

uint16_t MessageBox(std::string_view text, const std::vector<FormatParam>& params, uint16_t flags) {
  return MessageBoxRect(CentredOnDesktop(56, 8), text, params, flags);
}

uint16_t MessageBoxRect(const TRect& bounds, std::string_view text,
                        const std::vector<FormatParam>& params, uint16_t flags) {
  TRect r = bounds;
  TGroup* host = TopGroup(r);
  if (!host) return cmCancel;
  std::unique_ptr<TMessageDialog> dialog(PlainDialog<TMessageDialog>(r, kTitles[flags & 3]));
  const int w = dialog->size.x;
  const int h = dialog->size.y;
  dialog->Insert(new TStaticText(TRect(3, 2, w - 2, h - 2), FormatStr(text, params)));

  constexpr int kButtonWidth = 10;
  std::vector<TButton*>& buttons = dialog->buttons;
  TButton* focused = nullptr;
  int total = 0;
  for (const BoxButton& b : kButtons) {
    if (!(flags & b.flag)) continue;
    buttons.push_back(new TButton(TRect(0, 0, kButtonWidth, 2), b.label, b.command, bfNormal));
    if ((flags & mfDefaultNo) && b.command == cmNo) focused = buttons.back();
    total += kButtonWidth + 2;
  }
  // Takes off the gap counted after the last button. Two buttons give 22, so in a width of 56 they
  // start at columns 17 and 29. Without buttons the total is negative, but the loop below then
  // places nothing.
  total -= 2;
  int x = (w - total) >> 1;
  for (TButton* b : buttons) {
    b->origin = {x, h - 3};
    dialog->Insert(b);
    x += b->size.x + 2;
  }
  // Also covers mfDefaultNo given without mfNoButton.
  if (!focused && !buttons.empty()) focused = buttons.front();
  if (focused) focused->Select();
  return ExecInGroup(dialog.get(), host);
}

uint16_t InputBox(std::string_view title, std::string_view labelText, std::array<char, 20>& name) {
  return InputBoxRect(CentredOnDesktop(41, 5), title, labelText, name, 20);
}

namespace {

uint16_t RunNameBox(const TRect& bounds, std::string_view title, std::string_view labelText,
                    std::array<char, 20>& name, int limit, const NameBoxChoice* choice) {
  TRect r = bounds;
  TGroup* host = TopGroup(r);
  if (!host) return cmCancel;
  std::unique_ptr<TDialog> dialog(PlainDialog(r, title));
  const int w = dialog->size.x;
  // CP850 has one byte per column, so the size is the label's width: a label of 3 puts the field
  // at column 7.
  const int l = static_cast<int>(labelText.size());
  auto* field = new TNameField(TRect(l + 4, 2, w - 2, 3), limit);
  dialog->Insert(field);
  auto* label = new TNameLabel(TRect(2, 2, l + 3, 3), std::string(labelText), field);
  dialog->Insert(label);
  label->light = true;
  if (choice) {
    dialog->Insert(new TStaticText(TRect(3, 3, w - 2, 4), std::string(choice->note)));
    // CStrLen leaves out the ~ marks: "~O~ui" counts 3, which makes a button 7 wide, at columns 17
    // to 23 of a box of 41.
    const int bw = CStrLen(choice->buttonLabel) + 4;
    const int h = dialog->size.y;
    auto* button = new TButton(TRect((w - bw) / 2, h - 3, (w - bw) / 2 + bw, h - 1),
                               std::string(choice->buttonLabel), cmNo, bfNormal);
    button->options = static_cast<uint16_t>(button->options & ~ofSelectable);
    dialog->Insert(button);
    field->Select();
  }
  dialog->SetData(name.data());
  const uint16_t c = ExecInGroup(dialog.get(), host);
  // Any other ending, cmQuit included, copies the field into name.
  if (c != cmCancel && c != cmNo) dialog->GetData(name.data());
  return c;
}

}  // namespace

uint16_t InputBoxRect(const TRect& bounds, std::string_view title, std::string_view labelText,
                      std::array<char, 20>& name, int limit) {
  return RunNameBox(bounds, title, labelText, name, limit, nullptr);
}

uint16_t InputBox(std::string_view title, std::string_view labelText, std::array<char, 20>& name,
                  const NameBoxChoice& choice) {
  return RunNameBox(CentredOnDesktop(41, 8), title, labelText, name, 20, &choice);
}

uint16_t ExecInGroup(TView* view, TGroup* group) {
  if (!view || !group) return cmCancel;
  // The view stays in the group after the run, so the caller must delete it even when it was
  // cancelled.
  view->SetState(sfModal, true);
  group->Insert(view);
  return view->Execute();
}

}  // namespace lisdor
