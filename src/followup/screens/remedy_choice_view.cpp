/*
 * Keeps one chosen remedy as a number and a name, with index_ as its place among the shown ones or
 * -1. Arrows take a shown remedy, typed letters go through JumpTo to the whole materia medica, and
 * Del clears the choice. These three fields change together, and Draw builds its line from them.
 */
#include "followup/screens/remedy_choice_view.h"

#include "platform/clock.h"
#include "platform/cp850.h"
#include "records/mmh_file.h"
#include "shell/beep.h"
#include "tv/keys.h"

namespace lisdor {

namespace {

std::string Trimmed(const PatientName& name) {
  std::string_view s(name.data(), name.size());
  while (!s.empty() && (s.back() == ' ' || s.back() == '.')) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

TRemedyChoiceView::TRemedyChoiceView(const TRect& bounds, std::vector<ShownRemedy> ten,
                                     int place)
    : TView(bounds), ten_(std::move(ten)) {
  options |= ofSelectable;
  // Must come before TakeShown, which indexes ten_ without a check; -1 or 10 among ten remedies
  // becomes 0.
  if (place < 0 || static_cast<size_t>(place) >= ten_.size()) place = 0;
  if (!ten_.empty()) TakeShown(place);
}

void TRemedyChoiceView::TakeShown(int index) {
  index_ = index;
  number_ = ten_[static_cast<size_t>(index)].number;
  name_ = ten_[static_cast<size_t>(index)].name;
}

bool TRemedyChoiceView::JumpTo(std::string_view typed) {
  const MmhFile& mmh = TheMmh();
  const std::string want = FoldCp850(typed);
  for (int n = 1; n <= mmh.Count() && n <= kMmhCapacity; ++n) {
    const std::string name = Trimmed(mmh.image->Name(n));
    // Both sides are folded and only the beginning must match; the first match in number order
    // wins.
    if (FoldCp850(name).compare(0, want.size(), want) == 0) {
      // A remedy found by letters may also be a shown one; its place then lets Draw give its grade
      // and lets the arrows go on from there.
      index_ = -1;
      for (size_t i = 0; i < ten_.size(); ++i) {
        if (ten_[i].number == n) index_ = static_cast<int>(i);
      }
      number_ = n;
      name_ = name;
      return true;
    }
  }
  return false;
}

void TRemedyChoiceView::Draw() {
  const uint8_t color = GetColor(Focused() ? 2 : 1);
  TDrawBuffer b(size.x);
  b.MoveChar(0, ' ', color, size.x);
  std::string text = number_ == 0 ? Utf8ToCp850("(aucun)") : name_;
  if (index_ >= 0) {
    const ShownRemedy& m = ten_[static_cast<size_t>(index_)];
    // Pads short names to 21 characters to line up what follows; max keeps a longer name whole.
    text.resize(std::max<size_t>(text.size(), 21), ' ');
    text += std::to_string(index_ + 1) + "/" + std::to_string(ten_.size()) + "  " + m.grade + " " +
            m.uncertainty;
  } else if (number_ != 0) {
    text.resize(std::max<size_t>(text.size(), 21), ' ');
    text += Utf8ToCp850("matière médicale");
  }
  b.MoveStr(1, text, color);
  WriteLine(0, 0, size.x, 1, b);
}

void TRemedyChoiceView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what != evKeyDown || !Focused()) return;
  const int count = static_cast<int>(ten_.size());
  const char c = static_cast<char>(event.CharCode());
  if (event.keyCode == kbDown || event.keyCode == kbUp) {
    typeAhead_.Clear();
    if (count == 0) {
      ErrorBeep();
    } else if (event.keyCode == kbDown) {
      // With no place among the shown ones, either arrow starts at the first; otherwise the move
      // stops at the ends without wrapping.
      TakeShown(index_ < 0 ? 0 : std::min(index_ + 1, count - 1));
    } else {
      TakeShown(index_ < 0 ? 0 : std::max(index_ - 1, 0));
    }
  } else if (event.keyCode == kbDel) {
    typeAhead_.Clear();
    index_ = -1;
    number_ = 0;
    name_.clear();
  } else if (event.keyCode == kbBack) {
    typeAhead_.Clear();
  } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
    if (!typeAhead_.Type(c, SteadyMilliseconds(), [this](std::string_view t) { return JumpTo(t); })) {
      ErrorBeep();
    }
  } else {
    return;  // left for the dialog (Tab, Enter, Esc)
  }
  // Reached by refused keys too, so a key that beeped goes no further.
  ClearEvent(event);
  DrawView();
}

void TRemedyChoiceView::SetState(uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  if (flag & (sfSelected | sfActive | sfFocused)) DrawView();
}

}  // namespace lisdor
