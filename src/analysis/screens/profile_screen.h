#pragma once
// The first screen of a case: the title page of the questionnaire and, below it, the line
// where the patient's name is typed, with a note telling where the case comes from.

#include <cstdint>
#include <string>

#include "questionnaire/case_state.h"
#include "shell/screen_window.h"

namespace lisdor {

// Where the name and answers of the profile come from.
enum ProfileMode : uint8_t {
  kProfileFromMmh = 0,     // " (Appel de la MMH)"
  kProfileUnchanged = 1,   // "    (Nom inchangé)"
  kProfileNewName = 2,     // "     (Nouveau Nom)"
  kProfileFromRecord = 3,  // "  (Rappel dossier)"
};

// The name as the title view keeps it: blanks and dots after the last other character become
// dots; length is the position of that character (0 when there is none).
int NormalizeProfileName(PatientName& name);

class TProfileTitleView : public TView {
 public:
  explicit TProfileTitleView(const TRect& bounds);
  // "Profil de : ", the 20 name characters and the mode text, the typing position in
  // colour 4.
  void Draw() override;

  // Copies the name, sets the mode, recomputes the length and redraws.
  void SetProfileName(const PatientName& name, uint8_t mode);
  // Normalises the name and returns it.
  PatientName GetProfileName();
  // The line as drawn (50 characters, CP850).
  std::string Text() const;

  PatientName name;
  int length = 0;
  uint8_t mode = kProfileUnchanged;
};

class TProfileScreen : public TScreenWindow {
 public:
  TProfileScreen();
  // Name keys edit the name; Enter with a name, Esc, F2, F3 and Alt-X end the screen.
  void HandleEvent(TEvent& event) override;

  TProfileTitleView* titleView;

 private:
  void HandleKey(uint16_t keyCode);
};

}  // namespace lisdor
