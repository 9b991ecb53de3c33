#pragma once
// What the follow-up file holds, as plain data: a patient followed, a consultation with the
// answers, the remedies shown and the prescription of that day, and the changes between two
// consultations. Every text is code page 850, as everywhere in the program. Does no file
// access, no input and no drawing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire_edition.h"

namespace lisdor {

inline constexpr size_t kWholeNameMax = 60;  // characters of a whole name
inline constexpr size_t kPosologyMax = 60;   // characters of the potency and posology line
inline constexpr size_t kNotesMax = 2000;    // characters of the notes
inline constexpr int kShownRemedies = 10;

struct FollowedPatient {
  PatientName key = EmptyPatientName();  // the records' 20-character name
  std::string wholeName;                 // may be empty
  std::string birthDate;                 // "YYYY-MM-DD" or empty
  int consultations = 0;                 // filled in by the lists
  std::string lastTakenAt;               // the newest consultation's date, by the lists
  bool operator==(const FollowedPatient&) const = default;
};

// One of the remedies shown that day, as it was shown.
struct ShownRemedy {
  int number = 0;
  std::string name;         // trimmed
  std::string grade;        // trimmed, "Remarquable" ... "Très faible"
  std::string uncertainty;  // trimmed, "(< 0.1 %)" or "( 3 %)"
  double chance = 0;
  bool operator==(const ShownRemedy&) const = default;
};

struct Consultation {
  int64_t id = 0;                            // given by the store
  PatientName patient = EmptyPatientName();  // the key of its patient
  std::string takenAt;                       // "YYYY-MM-DDThh:mm:ss", local time
  int edition = kQuestionnaireEdition;       // of the questionnaire the answers were given in
  CaseProfile answers;
  std::vector<ShownRemedy> remedies;  // at most ten, best first
  int givenNumber = 0;                // 0: no remedy given
  std::string givenName;
  std::string posology;
  std::string notes;  // lines separated by '\n'
  bool operator==(const Consultation&) const = default;
};

// A line of a patient's list of consultations.
struct ConsultationLine {
  int64_t id = 0;
  std::string takenAt;
  std::string givenName;
  std::string posology;
  std::string firstNoteLine;
};

// One symptom whose grade differs between two consultations.
struct AnswerChange {
  int symptom = 0;
  uint8_t before = kNotAnswered;
  uint8_t after = kNotAnswered;
};

struct ConsultationChanges {
  std::vector<AnswerChange> higher, lower, added, gone;
};

// The symptoms graded higher, lower, newly graded and no longer graded from before to after.
ConsultationChanges CompareConsultations(const CaseProfile& before, const CaseProfile& after);

// The 278 answers as the characters of the comparison's input ('-' or a digit), and back;
// false for a text that is not 278 such characters.
std::string AnswersText(const CaseProfile& answers);
bool ParseAnswersText(std::string_view text, CaseProfile& answers);

// The shown remedies as the file keeps them, one a line: number TAB name TAB grade TAB
// uncertainty TAB chance; and back (false for a text not of that form).
std::string ShownText(const std::vector<ShownRemedy>& remedies);
bool ParseShownText(std::string_view text, std::vector<ShownRemedy>& remedies);
// A chance in its shortest exact decimal form, whatever the locale, and back.
std::string ChanceText(double chance);
bool ParseChance(std::string_view text, double& chance);

// The records' name without its '.' filler, and back (false when it does not fit 20
// characters of the name field's set, or starts with a blank).
std::string KeyText(const PatientName& key);
bool KeyFromText(std::string_view text, PatientName& key);

// "dd/mm/yy hh:mm" of a "YYYY-MM-DDThh:mm:ss" date, as the records list shows dates.
std::string ShortDate(std::string_view takenAt);
// True for a valid "YYYY-MM-DDThh:mm:ss" (with dateOnly, "YYYY-MM-DD").
bool ValidTimestamp(std::string_view text, bool dateOnly = false);

}  // namespace lisdor
