#pragma once
// The patient-name field (20 characters, '.' after the name, accepted characters turned to
// capitals) and its label, which keeps the application's help context on hcNameEmpty or
// hcNameTyped.

#include <array>
#include <cstdint>

#include "tv/input_line.h"
#include "tv/label.h"

namespace lisdor {

inline constexpr int kNameLength = 20;

// The rules of typing a patient name, shared by the name box and the profile screen.
// name holds kNameLength characters, the first count of them typed.
//
// An accepted character (blank, '#', '$', '-', digit, letter, '_') is appended in capitals,
// or ignored once the name is full; Backspace and Left take the last character back. Returns
// false for a refused key (a leading blank or any other key), which the caller sounds.
bool EditNameKey(char* name, int& count, uint16_t keyCode);
// Blanks and dots after the last other character become dots; returns the position of that
// character (0 when there is none).
int NormalizeName(char* name);

class TNameField : public TInputLine {
 public:
  explicit TNameField(const TRect& bounds, int limit = 20);
  // Commands cmOK (when a name was typed), cmCancel, cmQuit end the dialog; accepted keys
  // edit the name, others ring the bell.
  void HandleEvent(TEvent& event) override;
  size_t DataSize() const override { return 20; }
  // The 20 characters, no length byte.
  void GetData(void* rec) const override;
  // Takes 20 characters; the count (curPos) is left as it was.
  void SetData(const void* rec) override;
  // Moves the count to the end of the name; blanks and dots after it become '.'.
  void Normalize();
  int Count() const { return curPos; }
  std::array<char, 20> Name() const;
};

class TNameLabel : public TLabel {
 public:
  TNameLabel(const TRect& bounds, std::string text, TNameField* field);
  // For every event: normalises an empty count and sets the help context; never handles.
  void HandleEvent(TEvent& event) override;

  TNameField* field;
};

}  // namespace lisdor
