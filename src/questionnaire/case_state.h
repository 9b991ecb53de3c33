#pragma once
// The current case: its answers (CaseProfile), their character form edited by the screens
// (ProfileText), the modified flag, the patient's name and the screens' position.
// Does no input and no drawing.

#include <array>
#include <cstdint>

#include "questionnaire/questionnaire.h"

namespace lisdor {

inline constexpr uint8_t kNotAnswered = 255;

// 278 answers indexed by symptom number 1..278: 255 not answered, 0..9 the grade.
struct CaseProfile {
  std::array<uint8_t, kMaxSymptoms> bytes;
  CaseProfile() { bytes.fill(kNotAnswered); }
  uint8_t& operator[](int symptom) { return bytes[symptom - 1]; }
  uint8_t operator[](int symptom) const { return bytes[symptom - 1]; }
  bool operator==(const CaseProfile&) const = default;
};

// 278 characters indexed by symptom number: '-' not answered, '0'..'9'.
struct ProfileText {
  std::array<char, kMaxSymptoms> chars;
  ProfileText() { chars.fill('-'); }
  char& operator[](int symptom) { return chars[symptom - 1]; }
  char operator[](int symptom) const { return chars[symptom - 1]; }
};

// The 20-character case name, filler '.' after the name (a case without a name is 20 dots).
using PatientName = std::array<char, 20>;
PatientName EmptyPatientName();

struct NavigationState {
  uint8_t currentPage = 0;
  uint8_t currentChapter = 0;
  uint8_t currentSubChapter = 0;
  int16_t currentSymptom = 0;
  uint8_t pendingChapter = 0;
  uint8_t pendingSubChapter = 0;
  int16_t pendingSymptom = 0;
  int16_t lastSymptom = 0;  // the symptom shown when a command ended every level, or 0
  int16_t indexSelected = 0;  // index screen
  int16_t indexTop = 0;
};

struct CaseState {
  CaseProfile profile;
  ProfileText text;
  bool profileModified = false;
  PatientName patientName = EmptyPatientName();  // PatientNameText
  NavigationState nav;
};

// The one current case of the program.
CaseState& TheCase();

// ProfileText from the answers; clears profileModified.
void ProfileToText(CaseState& c);
// Answers from ProfileText; sets profileModified when an answer changed (never clears it).
void TextToProfile(CaseState& c);
// TextToProfile, then the name, the answers and the position to resume at: currentSymptom,
// or else the last answered symptom up to symptomCount (at least 1).
void GetCaseProfile(CaseState& c, const Questionnaire& q, PatientName& name, CaseProfile& answers,
                    int16_t& count);

}  // namespace lisdor
