#include "shell/name_field.h"

#include <algorithm>
#include <cstring>

#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {
namespace {

constexpr int kNameLength = 20;

bool Accepted(uint8_t c) {
  return c == ' ' || c == '#' || c == '$' || c == '-' || c == '_' || (c >= '0' && c <= '9') ||
         (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void FollowCount(const TNameField& field) {
  if (HaveApp()) App().SetHelpCtx(field.Count() > 0 ? hcNameTyped : hcNameEmpty);
}

}  // namespace

TNameField::TNameField(const TRect& bounds, int limit) : TInputLine(bounds, limit) {
  data.assign(kNameLength, '.');
}

void TNameField::Normalize() {
  int count = kNameLength;
  while (count > 0 && (data[static_cast<size_t>(count - 1)] == ' ' ||
                       data[static_cast<size_t>(count - 1)] == '.')) {
    data[static_cast<size_t>(count - 1)] = '.';
    --count;
  }
  curPos = count;
}

void TNameField::HandleEvent(TEvent& event) {
  if (event.what == evCommand) {
    switch (event.command) {
      case cmCancel:
        EndModal(cmCancel);
        break;
      case cmOK:
        if (curPos > 0)
          EndModal(cmOK);
        else
          Bell();
        break;
      case cmQuit:
        EndModal(cmQuit);
        break;
      default:
        return;
    }
  } else if (event.what == evKeyDown) {
    const uint8_t c = event.CharCode();
    if (Accepted(c)) {
      if (curPos >= kNameLength) {
        // A 21st character is ignored without a sound.
      } else if (curPos == 0 && c == ' ') {
        Bell();  // a name never starts with a blank
      } else {
        data[static_cast<size_t>(curPos++)] =
            (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
      }
    } else if (c == 8 || (c == 0 && event.ScanCode() == 0x4B)) {
      if (curPos > 0) data[static_cast<size_t>(--curPos)] = '.';
    } else {
      Bell();
    }
  } else {
    return;
  }
  ClearEvent(event);
  FollowCount(*this);
  DrawView();
}

void TNameField::GetData(void* rec) const {
  std::memcpy(rec, data.data(), kNameLength);
}

void TNameField::SetData(const void* rec) {
  data.assign(static_cast<const char*>(rec), kNameLength);
  DrawView();
}

std::array<char, 20> TNameField::Name() const {
  std::array<char, 20> n;
  std::copy_n(data.begin(), kNameLength, n.begin());
  return n;
}

TNameLabel::TNameLabel(const TRect& bounds, std::string labelText, TNameField* nameField)
    : TLabel(bounds, std::move(labelText), nameField), field(nameField) {}

void TNameLabel::HandleEvent(TEvent&) {
  if (!field) return;
  if (field->Count() == 0) field->Normalize();
  FollowCount(*field);
  field->DrawView();
}

}  // namespace lisdor
