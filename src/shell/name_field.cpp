/*
 * Edits a fixed row of name characters in place, with curPos as the number typed. HandleEvent
 * passes a key to EditNameKey, which changes characters and count together, then clears the event,
 * sets the help context from the new count and redraws. SetData replaces the characters alone, so
 * cmOK refuses a loaded name while the count is still 0; Normalize finds the count from the
 * characters.
 */
#include "shell/name_field.h"

#include <algorithm>
#include <cstring>

#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"

namespace lisdor {
namespace {

bool Accepted(uint8_t c) {
  return c == ' ' || c == '#' || c == '$' || c == '-' || c == '_' || (c >= '0' && c <= '9') ||
         (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void FollowCount(const TNameField& field) {
  if (HaveApp()) App().SetHelpCtx(field.Count() > 0 ? hcNameTyped : hcNameEmpty);
}

}  // namespace

bool EditNameKey(char* name, int& count, uint16_t keyCode) {
  const auto c = static_cast<uint8_t>(keyCode & 0xFF);
  if (Accepted(c)) {
    if (count >= kNameLength) return true;     // a 21st character is ignored without a sound
    if (count == 0 && c == ' ') return false;  // a name never starts with a blank
    name[count++] =
        (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
    return true;
  }
  // Left comes as 0x4B00: the low byte, the character, is 0 and the high byte holds the scan code.
  if (c == 8 || (c == 0 && (keyCode >> 8) == 0x4B)) {  // Backspace, Left
    // The place given up becomes a dot again. With nothing typed the key is still taken, so no
    // bell rings.
    if (count > 0) name[--count] = '.';
    return true;
  }
  return false;
}

int NormalizeName(char* name) {
  int count = kNameLength;
  // Works back from the end and stops at the first other character, so inner blanks and dots stay:
  // "AB C . ....." keeps "AB C" and gives 4.
  while (count > 0 && (name[count - 1] == ' ' || name[count - 1] == '.')) {
    name[count - 1] = '.';
    --count;
  }
  return count;
}

TNameField::TNameField(const TRect& bounds, int limit) : TInputLine(bounds, limit) {
  data.assign(kNameLength, '.');
}

void TNameField::Normalize() {
  curPos = NormalizeName(data.data());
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
        // Other commands leave before ClearEvent, so the event stays as it came.
        return;
    }
  } else if (event.what == evKeyDown) {
    if (!EditNameKey(data.data(), curPos, event.keyCode)) Bell();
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
  // Gives a name loaded by SetData its count; a field of dots gives 0 again.
  if (field->Count() == 0) field->Normalize();
  FollowCount(*field);
  field->DrawView();
}

}  // namespace lisdor
