/*
 * Checks that a follow-up export survives being written and read back, and that a bad document is
 * refused with a message naming the place. FollowUpJson turns a list of ImportedPatient into JSON
 * and ReadFollowUpJson does the reverse. The same sample patient serves as the data to export and,
 * in the refusal test, as old content that must be gone afterwards.
 */
#include "tool/suivi_format.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"

namespace lisdor::tool {
namespace {

// One patient with one consultation, chosen for what is hard to carry through JSON: CP850 accents
// and guillemets, quotes, and an empty line inside the notes. The consultation holds the same key
// as its patient.
std::vector<ImportedPatient> OnePatient() {
  ImportedPatient p;
  KeyFromText("LE GALL", p.patient.key);
  p.patient.wholeName = Utf8ToCp850("Anaïs Le Gall « dite Nana »");
  Consultation c;
  c.patient = p.patient.key;
  c.takenAt = "2026-06-15T12:00:00";
  c.answers[2] = 0;
  c.remedies = {{7, "Aconitum", Utf8ToCp850("Très forte"), "(< 0.01 %)", 0.004}};
  c.givenNumber = 7;
  c.givenName = "Aconitum";
  c.posology = "200 K, une dose";
  c.notes = Utf8ToCp850("Peur après l'accident.\n\n\"Tout va trop vite\"");
  p.consultations = {c};
  return {p};
}

TEST(SuiviJson, AnExportReadsBackToTheSameExport) {
  // OnePatient builds fresh equal values at each call, so the reader's result is compared with
  // data it never touched.
  const std::string json = FollowUpJson(OnePatient());
  std::vector<ImportedPatient> read;
  std::string error;
  ASSERT_TRUE(ReadFollowUpJson(json, read, error)) << error;
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].patient, OnePatient()[0].patient);
  EXPECT_EQ(read[0].consultations, OnePatient()[0].consultations);
  // Exporting what was read must give the same bytes, which also covers the order and spelling of
  // the fields.
  EXPECT_EQ(FollowUpJson(read), json);
  EXPECT_EQ(FollowUpJson({}), "{\"patients\": []}\n");
}

TEST(SuiviJson, ABadEntryIsNamedByItsPlaceAndNothingIsRead) {
  // An answers string has 278 characters; a dash in each makes a valid one, so a case fails only
  // for the field it spoils.
  const std::string answers = "\"" + std::string(278, '-') + "\"";
  const std::string consultation =
      "{\"date\": \"2026-01-01T10:00:00\", \"answers\": " + answers +
      ", \"given\": null, \"posology\": \"\", \"notes\": \"\", \"remedies\": []}";
  auto patient = [&](const std::string& fields, const std::string& c) {
    return "{\"patients\": [{\"name\": \"A\", \"whole_name\": \"\", \"consultations\": []},\n"
           "{" +
           fields + "\"consultations\": [\n" + c + "]}]}";
  };
  const std::string named = "\"name\": \"B\", \"whole_name\": \"\", ";
  // Some consultations stop right after the bad field. The message must still be about that field
  // and not about those missing after it, so the order of the checks matters. A tab in the notes
  // is refused, although the line breaks in OnePatient are accepted.
  const struct {
    std::string text, error;
  } cases[] = {
      {"[]", "(ligne 1) : le document doit être un objet"},
      {"{\"patients\": [], \"x\": 1}", "(ligne 1) : champ inconnu « x »"},
      {patient("\"name\": \"é\", \"whole_name\": \"\", ", consultation),
       "patient 2 (ligne 2) : le nom « é » n'est pas un nom de dossier"},
      {patient("\"name\": \"B\", \"whole_name\": \"" + std::string(61, 'x') + "\", ", consultation),
       "patient 2 (ligne 2) : « whole_name » a plus de 60 caractères"},
      {patient("\"name\": \"B\", \"whole_name\": \"\xe2\x82\xac\", ", consultation),
       "patient 2 (ligne 2) : « whole_name » a des caractères que l'écran ne peut pas montrer"},
      {patient("\"name\": \"B\", ", consultation),
       "patient 2 (ligne 2) : il manque « whole_name »"},
      {patient(named + "\"birth_date\": \"1970-02-30\", ", consultation),
       "patient 2 (ligne 2) : date de naissance invalide"},
      {patient(named, consultation + ",\n" + consultation + ",\n{\"date\": 3}"),
       "patient 2 consultation 3 (ligne 5) : date invalide"},
      {patient(named, "{\"date\": \"2026-01-01T10:00:00\", \"edition\": 0}"),
       "patient 2 consultation 1 (ligne 3) : « edition » hors de 1 à 255"},
      {patient(named, "{\"date\": \"2026-01-01T10:00:00\", \"answers\": \"12\"}"),
       "patient 2 consultation 1 (ligne 3) : « answers » doit avoir 278 caractères"},
      {patient(named, "{\"date\": \"2026-01-01T10:00:00\", \"answers\": " + answers +
                          ", \"given\": {\"number\": 0, \"name\": \"x\"}}"),
       "patient 2 consultation 1 (ligne 3) : « number » hors de 1 à 9999"},
      {patient(named, "{\"date\": \"2026-01-01T10:00:00\", \"answers\": " + answers +
                          ", \"notes\": \"a\\tb\"}"),
       "patient 2 consultation 1 (ligne 3) : « notes » a un caractère de contrôle"},
      {patient(named, "{\"date\": \"2026-01-01T10:00:00\", \"answers\": " + answers +
                          ", \"given\": null, \"posology\": \"\", \"notes\": \"\", \"remedies\": "
                          "[{\"number\": 1, \"name\": \"x\", \"grade\": \"\", \"uncertainty\": "
                          "\"\", \"chance\": -1}]}"),
       "patient 2 consultation 1 (ligne 3) : « chance » doit être un nombre positif"},
      {"{\"patients\": [", "ce n'est pas un export du suivi en JSON (ligne 1"},
  };
  for (const auto& c : cases) {
    // The list starts with a patient in it, so finding it empty afterwards shows that a failed
    // read clears it. Patient A, valid and read first, must not remain either.
    std::vector<ImportedPatient> read = OnePatient();
    std::string error;
    EXPECT_FALSE(ReadFollowUpJson(c.text, read, error)) << c.text;
    // Only a part of the message is looked for, so the expected texts can leave out what surrounds
    // the place and the reason.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_TRUE(read.empty());
  }
}

}  // namespace
}  // namespace lisdor::tool
