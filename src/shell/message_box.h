#pragma once
// The program's message box and name input box: small grey dialogs centred on the desktop,
// run modally inside it.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "tv/format_str.h"
#include "tv/geometry.h"
#include "tv/group.h"

namespace lisdor {

// Title by the two low bits of the flags; one button per flag bit.
inline constexpr uint16_t mfWarning = 0x0000;       // "Attention"
inline constexpr uint16_t mfError = 0x0001;         // "Erreur"
inline constexpr uint16_t mfInformation = 0x0002;   // "Information"
inline constexpr uint16_t mfConfirmation = 0x0003;  // "Confirmer"
inline constexpr uint16_t mfYesButton = 0x0100;     // "~O~ui" -> cmYes
inline constexpr uint16_t mfNoButton = 0x0200;      // "~N~on" -> cmNo
inline constexpr uint16_t mfOKButton = 0x0400;      // "O~K~" -> cmOK
inline constexpr uint16_t mfCancelButton = 0x0800;  // "ESC" -> cmCancel
// Focuses the "Non" button instead of the first one, for questions whose "Oui" loses data.
inline constexpr uint16_t mfDefaultNo = 0x1000;
// The error box with the single button "ESC" (2049).
inline constexpr uint16_t mfErrorEsc = mfError | mfCancelButton;

// text is CP850 and may hold %d / %s items (filled from params), character 3 at a line
// start (centre) and character 13 (new line). Returns the command that ended the box.
uint16_t MessageBox(std::string_view text, const std::vector<FormatParam>& params, uint16_t flags);
// The same on given bounds (in desktop coordinates).
uint16_t MessageBoxRect(const TRect& bounds, std::string_view text,
                        const std::vector<FormatParam>& params, uint16_t flags);

// The name box: title and label CP850; name holds 20 characters ('.' after the name), in
// and out (left unchanged on cmCancel). Enter and Esc reach it through the status line of
// hcNameEmpty / hcNameTyped. Returns cmOK, cmCancel or cmQuit.
uint16_t InputBox(std::string_view title, std::string_view labelText, std::array<char, 20>& name);
uint16_t InputBoxRect(const TRect& bounds, std::string_view title, std::string_view labelText,
                      std::array<char, 20>& name, int limit);

// What a name box may hold below its field: a line of text and a button, never the default
// and out of the Tab order (its shortcut letter with Alt presses it), that ends the box with
// cmNo. CP850.
struct NameBoxChoice {
  std::string_view note;
  std::string_view buttonLabel;  // with a ~ mark
};
// The name box with that line and button below the field (41 x 8, centred on the desktop):
// cmOK, cmCancel, cmQuit as InputBox, or cmNo for the button (name then left unchanged).
uint16_t InputBox(std::string_view title, std::string_view labelText, std::array<char, 20>& name,
                  const NameBoxChoice& choice);

// Gives view the modal state, inserts it into group and runs it; returns its command. The
// caller deletes view afterwards (which takes it out of group).
uint16_t ExecInGroup(TView* view, TGroup* group);

}  // namespace lisdor
