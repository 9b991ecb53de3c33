/*
 * Converts follow-up records, whose texts are held in code page 850, to UTF-8 text for the
 * terminal or JSON, and reads that JSON back. On the way out, FollowUpJson nests the objects built
 * by ConsultationJson and RemedyJson. On the way in, ReadFollowUpJson parses the document and
 * ExportReader descends from patients to consultations to remedies, checking each value before it
 * is kept. The levels share the reader's place and error, and the first fault ends the reading.
 * The caller's list is filled only when the whole document has passed.
 */
#include "tool/suivi_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "followup/consultation.h"
#include "platform/cp850.h"
#include "platform/printable_text.h"
#include "tool/json.h"

namespace lisdor::tool {

namespace {

using Kind = JsonValue::Kind;

std::string Utf8(std::string_view cp850) {
  return Cp850ToUtf8(cp850);
}

// The width is counted on the code page 850 form, one byte a character, because "é" takes two
// bytes in UTF-8: "Aurélie" is 8 bytes but 7 columns, and gets 13 spaces for a width of 20. A
// longer text is left whole, not cut, and pushes the rest of its line to the right.
std::string Padded(std::string utf8, size_t width) {
  const size_t shown = Utf8ToCp850(utf8).size();
  if (shown < width) utf8.append(width - shown, ' ');
  return utf8;
}

// An empty text is written as a bare null, which OnePatient accepts for a birth date and leaves as
// an empty one.
std::string OptionalString(const std::string& utf8) {
  return utf8.empty() ? "null" : JsonString(utf8);
}

// The member names must stay those that ExportReader::Remedy requires: the reader refuses an
// unknown or a missing one, so a change on one side alone makes exports unreadable.
std::string RemedyJson(const ShownRemedy& m) {
  return "{\"number\": " + std::to_string(m.number) + ", \"name\": " + JsonString(Utf8(m.name)) +
         ", \"grade\": " + JsonString(Utf8(m.grade)) +
         ", \"uncertainty\": " + JsonString(Utf8(m.uncertainty)) +
         ", \"chance\": " + ChanceText(m.chance) + "}";
}

std::string ConsultationJson(const Consultation& c) {
  std::string out = "    {\"date\": " + JsonString(c.takenAt) +
                    ", \"edition\": " + std::to_string(c.edition) +
                    ", \"answers\": " + JsonString(AnswersText(c.answers)) + ",\n     \"given\": ";
  // The number decides, not the name: without a positive number the whole member is null, and
  // Given then leaves the consultation's remedy as it was.
  out += c.givenNumber > 0 ? "{\"number\": " + std::to_string(c.givenNumber) +
                                 ", \"name\": " + JsonString(Utf8(c.givenName)) + "}"
                           : std::string("null");
  out += ", \"posology\": " + JsonString(Utf8(c.posology)) +
         ", \"notes\": " + JsonString(Utf8(c.notes)) + ",\n     \"remedies\": [";
  for (size_t i = 0; i < c.remedies.size(); ++i) {
    out += (i == 0 ? "\n      " : ",\n      ") + RemedyJson(c.remedies[i]);
  }
  return out + "]}";
}

// The reader of one export: each check names where it failed.
class ExportReader {
 public:
  // Returns false so that a check can end with "return Fail(...)". place ends with a space, which
  // gives messages such as "patient 2 consultation 3 (ligne 41) : ...".
  bool Fail(const JsonValue& at, const std::string& why) {
    error = place + "(ligne " + std::to_string(at.line) + ") : " + why;
    return false;
  }

  // A text of at most max characters that code page 850 shows, with line ends only where
  // lines are allowed; cp850 receives it.
  bool Text(const JsonValue& v, const std::string& field, size_t max, bool lines,
            std::string& cp850) {
    if (v.kind != Kind::kString) return Fail(v, "« " + field + " » doit être un texte");
    cp850 = Utf8ToCp850(v.text);
    // A character that code page 850 lacks, such as "€", cannot come back the same from the round
    // trip, so comparing with the original finds any loss.
    if (Cp850ToUtf8(cp850) != v.text) {
      return Fail(v, "« " + field + " » a des caractères que l'écran ne peut pas montrer");
    }
    for (char c : cp850) {
      // Without the cast, an accented letter (0x80 and above) would be negative where char is
      // signed, and be refused as a control character.
      if (static_cast<unsigned char>(c) < 0x20 && !(lines && c == '\n')) {
        return Fail(v, "« " + field + " » a un caractère de contrôle");
      }
    }
    // The length is measured after conversion, so that max counts characters: "é" counts for one.
    // cp850 is already overwritten when a text is refused, so its content means nothing after a
    // false.
    if (cp850.size() > max) {
      return Fail(v, "« " + field + " » a plus de " + std::to_string(max) + " caractères");
    }
    return true;
  }

  bool Whole(const JsonValue& v, const std::string& field, int low, int high, int& n) {
    const std::string& t = v.text;
    // Only digits pass, so "-1", "1.0" and "1e3" are refused although they are JSON numbers. The
    // limit of 6 digits keeps atoi within the range of int.
    if (v.kind != Kind::kNumber || t.empty() || t.size() > 6 ||
        t.find_first_not_of("0123456789") != std::string::npos) {
      return Fail(v, "« " + field + " » doit être un entier");
    }
    n = std::atoi(t.c_str());
    if (n < low || n > high) {
      return Fail(
          v, "« " + field + " » hors de " + std::to_string(low) + " à " + std::to_string(high));
    }
    return true;
  }

  // Calls each(name, value) for the members of an object that must have exactly the fields
  // named (optional ones may be missing).
  template <typename Each>
  bool Object(const JsonValue& v, const std::string& what,
              std::initializer_list<std::string_view> required,
              std::initializer_list<std::string_view> optional, Each each) {
    if (v.kind != Kind::kObject) return Fail(v, what + " doit être un objet");
    // The views point into the names held by v, which outlives this call.
    std::vector<std::string_view> seen;
    for (const JsonMember& m : v.members) {
      // Unknown names are refused before each is called. The callbacks rely on it: their last
      // branch tests no name and takes whatever field remains, such as "chance" in Remedy or
      // "remedies" in OneConsultation. A field added to a list therefore needs its own branch in
      // the callback.
      const bool known = std::find(required.begin(), required.end(), m.name) != required.end() ||
                         std::find(optional.begin(), optional.end(), m.name) != optional.end();
      if (!known) return Fail(m.value, "champ inconnu " + QuotedInput(m.name));
      if (std::find(seen.begin(), seen.end(), m.name) != seen.end()) {
        return Fail(m.value, "champ " + QuotedInput(m.name) + " donné deux fois");
      }
      seen.push_back(m.name);
      // The callback has already set error through Fail, so nothing is added here.
      if (!each(m.name, m.value)) return false;
    }
    // Missing fields can only be told once all members have been seen; the fault is placed at the
    // line of the object itself.
    for (std::string_view r : required) {
      if (std::find(seen.begin(), seen.end(), r) == seen.end()) {
        return Fail(v, "il manque « " + std::string(r) + " »");
      }
    }
    return true;
  }

  bool Remedy(const JsonValue& v, ShownRemedy& m) {
    return Object(v, "un remède", {"number", "name", "grade", "uncertainty", "chance"}, {},
                  [&](const std::string& key, const JsonValue& value) {
                    if (key == "number") return Whole(value, key, 1, 9999, m.number);
                    if (key == "name") return Text(value, key, 40, false, m.name);
                    if (key == "grade") return Text(value, key, 20, false, m.grade);
                    if (key == "uncertainty") return Text(value, key, 20, false, m.uncertainty);
                    if (value.kind != Kind::kNumber || !ParseChance(value.text, m.chance)) {
                      return Fail(value, "« chance » doit être un nombre positif");
                    }
                    return true;
                  });
  }

  // null means that no remedy was given. An object must carry a number from 1 up, so it cannot say
  // the same thing in another way.
  bool Given(const JsonValue& v, Consultation& c) {
    if (v.kind == Kind::kNull) return true;
    return Object(v, "« given »", {"number", "name"}, {},
                  [&](const std::string& key, const JsonValue& value) {
                    if (key == "number") return Whole(value, key, 1, 9999, c.givenNumber);
                    return Text(value, key, 40, false, c.givenName);
                  });
  }

  bool OneConsultation(const JsonValue& v, Consultation& c) {
    // An export that names no edition comes from before editions were recorded.
    c.edition = kUnrecordedEdition;
    return Object(
        v, "une consultation", {"date", "answers", "given", "posology", "notes", "remedies"},
        {"edition"}, [&](const std::string& key, const JsonValue& value) {
          // Replaces the value set above when the export has the field.
          if (key == "edition") return Whole(value, key, 1, 255, c.edition);
          if (key == "date") {
            if (value.kind != Kind::kString || !ValidTimestamp(value.text)) {
              return Fail(value, "date invalide (attendu AAAA-MM-JJThh:mm:ss)");
            }
            c.takenAt = value.text;
            return true;
          }
          if (key == "answers") {
            if (value.kind != Kind::kString || !ParseAnswersText(value.text, c.answers)) {
              return Fail(value, "« answers » doit avoir 278 caractères, « - » ou un chiffre");
            }
            return true;
          }
          if (key == "given") return Given(value, c);
          if (key == "posology") return Text(value, key, kPosologyMax, false, c.posology);
          if (key == "notes") return Text(value, key, kNotesMax, true, c.notes);
          if (value.kind != Kind::kArray) return Fail(value, "« remedies » doit être une liste");
          // Checked before any item is read. The message spells the limit out in words of its own,
          // so it has to change along with kShownRemedies.
          if (value.items.size() > static_cast<size_t>(kShownRemedies)) {
            return Fail(value, "plus de 10 remèdes");
          }
          for (const JsonValue& item : value.items) {
            ShownRemedy m;
            if (!Remedy(item, m)) return false;
            // The order of the list is kept, because ConsultationText takes a remedy's rank from
            // its position.
            c.remedies.push_back(m);
          }
          return true;
        });
  }

  bool OnePatient(const JsonValue& v, ImportedPatient& p) {
    return Object(v, "un patient", {"name", "whole_name", "consultations"}, {"birth_date"},
                  [&](const std::string& key, const JsonValue& value) {
                    if (key == "name") {
                      std::string cp850;
                      if (!Text(value, key, 20, false, cp850)) return false;
                      // The key is built from the converted text, not from the UTF-8 one; the
                      // message quotes the text as the file has it.
                      if (!KeyFromText(cp850, p.patient.key)) {
                        return Fail(value,
                                    "le nom " + QuotedInput(value.text) +
                                        " n'est pas un nom de dossier (20 caractères au plus, "
                                        "lettres sans accent, chiffres, blanc, # $ - _)");
                      }
                      return true;
                    }
                    if (key == "whole_name")
                      return Text(value, key, kWholeNameMax, false, p.patient.wholeName);
                    if (key == "birth_date") {
                      if (value.kind == Kind::kNull) return true;
                      if (value.kind != Kind::kString || !ValidTimestamp(value.text, true)) {
                        return Fail(value, "date de naissance invalide (attendu AAAA-MM-JJ)");
                      }
                      p.patient.birthDate = value.text;
                      return true;
                    }
                    if (value.kind != Kind::kArray)
                      return Fail(value, "« consultations » doit être une liste");
                    // The patient's place is saved, extended for each consultation ("patient 2 "
                    // becomes "patient 2 consultation 1 ") and put back after the loop, so that a
                    // later fault of the patient is not blamed on the last consultation. A failure
                    // returns without putting it back, which does no harm since error is already
                    // composed.
                    const std::string outer = place;
                    for (size_t i = 0; i < value.items.size(); ++i) {
                      place = outer + "consultation " + std::to_string(i + 1) + " ";
                      Consultation c;
                      c.patient = p.patient.key;
                      if (!OneConsultation(value.items[i], c)) return false;
                      p.consultations.push_back(std::move(c));
                    }
                    place = outer;
                    return true;
                  });
  }

  std::string place;
  std::string error;
};

}  // namespace

std::string FollowedPatientsList(const std::vector<FollowedPatient>& patients) {
  std::string out;
  for (const FollowedPatient& p : patients) {
    std::string who = Utf8(p.wholeName);
    // Without a whole name the birth date opens the column, so the comma is left out.
    if (!p.birthDate.empty()) who += (who.empty() ? "né(e) le " : ", né(e) le ") + p.birthDate;
    out += Padded(KeyText(p.key), 20) + "  " + Padded(who, 40) + "  " +
           std::to_string(p.consultations) + " consultation(s), la dernière le " +
           ShortDate(p.lastTakenAt) + "\n";
  }
  return out;
}

std::string ConsultationsList(const std::vector<ConsultationLine>& lines) {
  std::string out;
  for (const ConsultationLine& l : lines) {
    char id[16];
    std::snprintf(id, sizeof id, "%5lld", static_cast<long long>(l.id));
    std::string line = std::string(id) + "  " + ShortDate(l.takenAt) + "  " +
                       Padded(Utf8(l.givenName.empty() ? "-" : l.givenName), 20) + "  " +
                       Padded(Utf8(l.posology), 20) + "  " + Utf8(l.firstNoteLine);
    // Removes the padding left at the end when the posology or the note is empty. The id is always
    // there, so the line never becomes empty.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

std::string ConsultationText(const FollowedPatient& p, const Consultation& c) {
  std::string out = "Patient : " + KeyText(p.key);
  if (!p.wholeName.empty()) out += " (" + Utf8(p.wholeName) + ")";
  if (!p.birthDate.empty()) out += ", né(e) le " + p.birthDate;
  out += "\nConsultation " + std::to_string(c.id) + " du " + ShortDate(c.takenAt) + "\n";
  out += "Remède donné : " + (c.givenNumber > 0 ? Utf8(c.givenName) : std::string("aucun"));
  if (!c.posology.empty()) out += ", " + Utf8(c.posology);
  out += "\nRéponses : " + AnswersText(c.answers) + "\n";
  if (!c.notes.empty()) {
    out += "Notes :\n";
    const std::string notes = Utf8(c.notes);
    // min turns "no more line end" into the end of the text. For "a\nb", of size 3, end is 1 then
    // 3, and start reaches 4, which stops the loop. With <=, notes that end in a line end also
    // give a last, empty line.
    for (size_t start = 0; start <= notes.size();) {
      const size_t end = std::min(notes.find('\n', start), notes.size());
      out += "  " + notes.substr(start, end - start) + "\n";
      start = end + 1;
    }
  }
  out += "Remèdes probables ce jour-là :\n";
  for (size_t i = 0; i < c.remedies.size(); ++i) {
    const ShownRemedy& m = c.remedies[i];
    char rank[32];
    std::snprintf(rank, sizeof rank, "%2zu/ ", i + 1);
    out += rank + Padded(Utf8(m.name), 20) + " " + Padded(Utf8(m.grade), 14) + Utf8(m.uncertainty) +
           "\n";
  }
  return out;
}

// The names written here must match those OnePatient accepts, for the same reason as in
// RemedyJson.
std::string FollowUpJson(const std::vector<ImportedPatient>& all) {
  std::string out = "{\"patients\": [";
  for (size_t i = 0; i < all.size(); ++i) {
    const FollowedPatient& p = all[i].patient;
    out += i == 0 ? "\n" : ",\n";
    out += "  {\"name\": " + JsonString(KeyText(p.key)) +
           ", \"whole_name\": " + JsonString(Utf8(p.wholeName)) +
           ", \"birth_date\": " + OptionalString(p.birthDate) + ", \"consultations\": [";
    const auto& cs = all[i].consultations;
    for (size_t j = 0; j < cs.size(); ++j) out += (j == 0 ? "\n" : ",\n") + ConsultationJson(cs[j]);
    out += "]}";
  }
  // With no patient the brackets close on the same line, giving {"patients": []}, which
  // ReadFollowUpJson accepts as an empty list.
  return out + (all.empty() ? "]}\n" : "\n]}\n");
}

bool ReadFollowUpJson(std::string_view text, std::vector<ImportedPatient>& all,
                      std::string& error) {
  // Emptied at once, so that after a failure the caller holds no patients rather than those of an
  // earlier reading.
  all.clear();
  JsonValue doc;
  if (!ReadJson(text, doc, error)) {
    // The parser's own reason is kept, in parentheses after the general message.
    error = "ce n'est pas un export du suivi en JSON (" + error + ")";
    return false;
  }
  ExportReader reader;
  std::vector<ImportedPatient> read;
  // "patients" is the only field allowed, so the callback does not look at the name it is given.
  const bool ok = reader.Object(doc, "le document", {"patients"}, {},
                                [&](const std::string&, const JsonValue& list) {
                                  if (list.kind != Kind::kArray)
                                    return reader.Fail(list, "« patients » doit être une liste");
                                  for (size_t i = 0; i < list.items.size(); ++i) {
                                    // Set afresh for each patient, counting from 1, which also
                                    // drops what the previous patient left there.
                                    reader.place = "patient " + std::to_string(i + 1) + " ";
                                    ImportedPatient p;
                                    if (!reader.OnePatient(list.items[i], p)) return false;
                                    read.push_back(std::move(p));
                                  }
                                  return true;
                                });
  if (!ok) {
    error = reader.error;
    return false;
  }
  // Patients gather in read until the last one has passed, so a fault in the third does not hand
  // over the first two.
  all = std::move(read);
  return true;
}

}  // namespace lisdor::tool
