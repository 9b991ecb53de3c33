/*
 * Holds the single current case and carries its answers between the text form and the grades. The
 * text is the source when the case is read out: GetCaseProfile converts it first, so the copy
 * handed back includes the latest edits.
 */
#include "questionnaire/case_state.h"

namespace lisdor {

PatientName EmptyPatientName() {
  PatientName name;
  name.fill('.');
  return name;
}

CaseState& TheCase() {
  static CaseState current;
  return current;
}

void ProfileToText(CaseState& c) {
  for (int n = 1; n <= kMaxSymptoms; ++n) {
    const uint8_t answer = c.profile[n];
    c.text[n] = answer == kNotAnswered ? '-' : static_cast<char>('0' + answer);
  }
  c.profileModified = false;
}

void TextToProfile(CaseState& c) {
  const CaseProfile before = c.profile;
  for (int n = 1; n <= kMaxSymptoms; ++n) {
    const char ch = c.text[n];
    c.profile[n] = ch == '-' ? kNotAnswered : static_cast<uint8_t>(ch - '0');
  }
  // The flag is only raised here, so a second call that finds no difference keeps an earlier
  // change marked.
  if (c.profile != before) c.profileModified = true;
}

void GetCaseProfile(CaseState& c, const Questionnaire& q, PatientName& name, CaseProfile& answers,
                    int16_t& count) {
  TextToProfile(c);
  name = c.patientName;
  answers = c.profile;
  if (c.nav.currentSymptom != 0) {
    count = c.nav.currentSymptom;
    return;
  }
  // With 278 symptoms and 40 the last one answered, the scan stops at 40.
  int last = q.symptomCount;
  while (last > 1 && c.profile[last] == kNotAnswered) --last;
  count = static_cast<int16_t>(last);
}

}  // namespace lisdor
