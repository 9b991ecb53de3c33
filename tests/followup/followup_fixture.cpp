/*
 * Builds patients and consultations in memory with fixed contents, so tests can compare what they
 * read back; storing them is left to the caller.
 */
#include "followup_fixture.h"

namespace lisdor::test {

FollowedPatient Patient(std::string_view key, std::string_view wholeName,
                        std::string_view birthDate) {
  FollowedPatient p;
  KeyFromText(key, p.key);
  p.wholeName = wholeName;
  p.birthDate = birthDate;
  return p;
}

Consultation MakeConsultation(std::string_view key, std::string_view takenAt, uint8_t grade) {
  Consultation c;
  KeyFromText(key, c.patient);
  c.takenAt = takenAt;
  // Answers 1 and 278 are the two ends of the answers text; 278 holds grade 0, which is an answer
  // too.
  c.answers[1] = grade;
  c.answers[17] = 5;
  c.answers[278] = 0;
  c.remedies = {{300, "Pulsatilla", "Forte", "(< 0.1 %)", 0.05},
                {350, "Sepia", "Possible", "( 3 %)", 3.2},
                {12, "Arsenicum album", "Faible", "(12 %)", 12.0}};
  c.givenNumber = 300;
  c.givenName = "Pulsatilla";
  c.posology = "30 CH, 3 granules le soir";
  c.notes = "Frileuse, pleure facilement.\nRevoir dans un mois.";
  return c;
}

}  // namespace lisdor::test
