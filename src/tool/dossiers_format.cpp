/*
 * Turns the stored records of an image into a column list, JSON or CSV, and reads the JSON back as
 * records to import. The writers walk the records from 1 to Count() and convert names from CP850
 * to UTF-8 on the way out. Reading goes the other way: ReadJson builds a tree, ReadRecordsJson
 * picks out the edition and the list, and ParseRecord hands each field to the parser of its kind.
 * The first fault ends the reading, and its French reason is passed up through the string
 * arguments. Nothing is kept between calls.
 */
#include "tool/dossiers_format.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/clock.h"
#include "platform/cp850.h"
#include "platform/dos_time.h"
#include "platform/printable_text.h"
#include "questionnaire/questionnaire_edition.h"
#include "questionnaire/symptom_text.h"
#include "records/record_edition.h"
#include "records/record_ops.h"
#include "tool/json.h"

namespace lisdor::tool {

namespace {

// True for a date and time that the calendar and the clock hold (years of the DOS stamp).
bool IsValidDateTime(const DateTime& t) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The century rule matters within the range of the stamps: 2000 is a leap year, 2100 is not.
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  // A month outside 1..12 gives 0 days, so no day can pass the test below, and kDays is not
  // indexed out of its bounds.
  const int monthDays = t.month == 2 && leap            ? 29
                        : t.month >= 1 && t.month <= 12 ? kDays[t.month - 1]
                                                        : 0;
  return t.year >= 1980 && t.year <= 2107 && t.day >= 1 && t.day <= monthDays && t.hour >= 0 &&
         t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

// The stamp as "AAAA-MM-JJThh:mm:ss", or empty when its fields make no date (damage).
std::string IsoStamp(int32_t stamp) {
  // The cast keeps the 32 bits as they are, so a stamp that is negative as int32_t unpacks like
  // the others.
  const DateTime t = UnpackDosStamp(static_cast<uint32_t>(stamp));
  if (!IsValidDateTime(t)) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// Adds each comparison as 0 or 1, so a grade of 0 counts as an answer.
int AnsweredCount(const CaseProfile& answers) {
  int n = 0;
  for (uint8_t a : answers.bytes) n += a != kNotAnswered;
  return n;
}

// A CSV field, quoted when it holds a separator, a quote, a line end or outer blanks. A
// field beginning with a sign a spreadsheet takes for a formula (= + - @, a tab or a carriage
// return) gets a leading apostrophe and is quoted, so that it is shown, never run.
std::string CsvField(const std::string& text) {
  const bool formula =
      !text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos;
  // A blank at either end is quoted as well, since some readers of CSV trim bare fields.
  const bool quote = formula || text.find_first_of(",\"\r\n") != std::string::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return text;
  // The apostrophe goes inside the quotes: =A1 becomes "'=A1".
  std::string out = formula ? "\"'" : "\"";
  for (char c : text) {
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Parses "AAAA-MM-JJThh:mm:ss" into a DOS stamp (seconds are kept to the even one below).
bool ParseIsoStamp(const std::string& text, int32_t& stamp) {
  int year, month, day, hour, minute, second;
  char tail;
  // The length is tested first, so that the fixed positions read here and below exist.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return false;
  }
  // sscanf alone would let blanks and signs through in a number, such as "+024" for a year, so
  // each digit position is checked beforehand.
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u, 15u, 17u, 18u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  // Exactly six conversions means that all the fields were read and %c found no character after
  // them.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                  &second, &tail) != 6) {
    return false;
  }
  const DateTime t{
      .year = year, .month = month, .day = day, .hour = hour, .minute = minute, .second = second};
  // Catches dates that are well written but do not exist: 2023-02-29 fails because February then
  // has 28 days. It also keeps the year within what the stamp can hold before packing.
  if (!IsValidDateTime(t)) return false;
  stamp = static_cast<int32_t>(PackDosStamp(t));
  return true;
}

// A name as the name field would have taken it: at most 20 characters of its set, not
// starting with a blank; blanks at the end are dropped as the field drops them.
bool ParseName(const std::string& utf8, PatientName& name, std::string& why) {
  // The checks run on the CP850 form, where a character is one byte, so the length counts
  // characters and not UTF-8 bytes. Trailing blanks go first: a name of blanks only is then
  // reported as empty, and blanks after the 20th character do no harm.
  std::string cp850 = Utf8ToCp850(utf8);
  while (!cp850.empty() && cp850.back() == ' ') cp850.pop_back();
  if (cp850.empty()) {
    why = "le nom est vide";
    return false;
  }
  // This limit also keeps the copy at the end within the bytes of the name.
  if (cp850.size() > kNameBytes) {
    why = "le nom " + QuotedInput(utf8) + " a plus de 20 caractères";
    return false;
  }
  if (cp850.front() == ' ') {
    why = "le nom " + QuotedInput(utf8) + " commence par un blanc";
    return false;
  }
  for (char c : cp850) {
    if (!InNameCharSet(c)) {
      why = "le nom " + QuotedInput(utf8) +
            " a des caractères que le champ du nom refuse (seuls lettres sans accent, "
            "chiffres, blanc, # $ - _)";
      return false;
    }
  }
  // Starting from the empty name leaves its filler in the places after the last character;
  // PatientNameText strips it again.
  name = EmptyPatientName();
  for (size_t i = 0; i < cp850.size(); ++i) name[i] = cp850[i];
  return true;
}

// A symptom number as written in the export: 1..278 without leading zeros.
bool ParseSymptom(const std::string& key, int& symptom) {
  // Three characters at most keep the sum below 1000, so it cannot overflow. "278" builds up as 2,
  // 27, 278, while "279" is only refused by the range test at the end.
  if (key.empty() || key.size() > 3 || key[0] == '0') return false;
  symptom = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    symptom = symptom * 10 + (c - '0');
  }
  return symptom >= 1 && symptom <= kMaxSymptoms;
}

// Fills the answers from an object of symptom numbers and grades. The answers must come in as
// kNotAnswered, because that is how a repeated symptom is recognised. After a failure they may be
// partly filled.
bool ParseAnswers(const JsonValue& v, CaseProfile& answers, std::string& why) {
  if (v.kind != JsonValue::Kind::kObject) {
    why = "« answers » doit être un objet";
    return false;
  }
  for (const auto& [key, grade] : v.members) {
    int symptom = 0;
    if (!ParseSymptom(key, symptom)) {
      why = "symptôme " + QuotedInput(key) + " hors de 1 à 278";
      return false;
    }
    // The JSON reader keeps repeated members, so the duplicate has to be caught here or the last
    // grade would silently win.
    if (answers[symptom] != kNotAnswered) {
      why = "symptôme " + key + " donné deux fois";
      return false;
    }
    // The reader refuses a lone minus sign, so a number one character long is a digit. This turns
    // away 10, -1 and 5.0 without converting anything.
    if (grade.kind != JsonValue::Kind::kNumber || grade.text.size() != 1) {
      why = "la note du symptôme " + key + " doit être un entier de 0 à 9";
      return false;
    }
    answers[symptom] = static_cast<uint8_t>(grade.text[0] - '0');
  }
  return true;
}

// The questionnaire edition an export names: a whole number 1..255.
bool ParseEdition(const JsonValue& v, int& edition) {
  // The number is still in its written form, so 1.5, -3 and 1e2 are refused by their characters.
  // The limit of three digits keeps std::stoi within range.
  if (v.kind != JsonValue::Kind::kNumber || v.text.empty() || v.text.size() > 3 ||
      v.text[0] == '0' || v.text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  edition = std::stoi(v.text);
  // Zero was already refused by its leading 0; what remains to exclude is 256 to 999.
  return edition <= 255;
}

// Reads one record, its fields in any order. Unknown and repeated fields are refused, "name" and
// "answers" are required. After a failure the record may be half filled and must be dropped, as
// ReadRecordsJson does.
bool ParseRecord(const JsonValue& v, IncomingRecord& r, std::string& why) {
  if (v.kind != JsonValue::Kind::kObject) {
    why = "un dossier doit être un objet";
    return false;
  }
  bool named = false, stamped = false, answered = false;
  for (const auto& [key, value] : v.members) {
    if (key != "name" && key != "stamp" && key != "answers") {
      why = "champ inconnu " + QuotedInput(key);
      return false;
    }
    // A reference to the flag of this field, so that one test and one assignment serve all three.
    // The unknown keys are gone by now, so the last case can only be "answers".
    bool& seen = key == "name" ? named : key == "stamp" ? stamped : answered;
    if (seen) {
      why = "champ " + QuotedInput(key) + " donné deux fois";
      return false;
    }
    seen = true;
    // "answers" comes before the test for a string because it is the one field that holds an
    // object.
    if (key == "answers") {
      if (!ParseAnswers(value, r.answers, why)) return false;
    } else if (value.kind != JsonValue::Kind::kString) {
      why = QuotedInput(key) + " doit être un texte";
      return false;
    } else if (key == "name") {
      if (!ParseName(value.text, r.name, why)) return false;
    } else if (!ParseIsoStamp(value.text, r.stamp)) {
      // The records' stamps hold the years 1980 to 2107.
      why = "date " + QuotedInput(value.text) +
            " invalide (attendu AAAA-MM-JJThh:mm:ss, de 1980 à 2107)";
      return false;
    }
  }
  // An empty "answers" object passes, since only its presence is asked for. When both fields are
  // missing, the name is the one reported.
  if (!named || !answered) {
    why = named ? "il manque « answers »" : "il manque « name »";
    return false;
  }
  if (!stamped) r.stamp = static_cast<int32_t>(PackDosStamp(Now()));
  return true;
}

}  // namespace

// Only the dots at the end are taken off; one inside the name stays. The view spans the full width
// of the name, so no terminator is needed.
std::string PatientNameText(const PatientName& name) {
  std::string_view cp850(name.data(), name.size());
  while (!cp850.empty() && cp850.back() == '.') cp850.remove_suffix(1);
  return Cp850ToUtf8(cp850);
}

std::string RecordsList(const DossierImage& image) {
  std::string out;
  for (int n = 1; n <= image.Count(); ++n) {
    std::string name = PatientNameText(image.Name(n));
    // The width is counted in CP850 bytes, because an accented letter takes two bytes in UTF-8 and
    // would shift the columns. A name of 5 characters gets 15 blanks; the max stops a negative
    // count from becoming a huge size_t.
    name.append(static_cast<size_t>(std::max(0, 20 - static_cast<int>(Utf8ToCp850(name).size()))),
                ' ');
    char count[16];
    std::snprintf(count, sizeof count, "%3d", AnsweredCount(image.Answers(n)));
    out += name + "  " + FormatRecordDate(image.Stamp(n)) + "  " + count + "\n";
  }
  return out;
}

// Writes only the answered symptoms, as ParseAnswers takes a missing symptom for an unanswered
// one.
std::string RecordsJson(const DossierImage& image) {
  std::string out = "{\"edition\": " + std::to_string(ImageEdition(image)) + ", \"records\": [";
  for (int n = 1; n <= image.Count(); ++n) {
    out += n == 1 ? "\n" : ",\n";
    // A stamp that makes no date is left out: the import stamps such a record with its own time.
    const std::string stamp = IsoStamp(image.Stamp(n));
    out += "{\"name\": " + JsonString(PatientNameText(image.Name(n))) +
           (stamp.empty() ? "" : ", \"stamp\": \"" + stamp + "\"") + ", \"answers\": {";
    const CaseProfile answers = image.Answers(n);
    bool first = true;
    for (int s = 1; s <= kMaxSymptoms; ++s) {
      if (answers[s] == kNotAnswered) continue;
      if (!first) out += ", ";
      first = false;
      out += "\"" + std::to_string(s) + "\": " + std::to_string(answers[s]);
    }
    out += "}}";
  }
  // With no record the line break is left out, and the list closes as "records": [].
  return out + (image.Count() > 0 ? "\n]}\n" : "]}\n");
}

// Both header lines and every row have the same 281 columns: name, stamp, 278 symptoms, edition.
// Cells without a value keep their comma, or the later ones would slide to the left.
std::string RecordsCsv(const DossierImage& image, const Questionnaire* q) {
  std::string out = "name,stamp";
  for (int s = 1; s <= kMaxSymptoms; ++s) out += "," + std::to_string(s);
  out += ",edition";
  // The symptoms' words under their numbers, for a reader of the table.
  out += "\nnom,date";
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    out += ",";
    // The null test must come first, as q may be null. Symptoms beyond symptomCount have no
    // wording to look up.
    if (q != nullptr && s <= q->symptomCount) out += CsvField(Cp850ToUtf8(SymptomWording(*q, s)));
  }
  out += ",édition du questionnaire\n";
  // The edition belongs to the whole image, so the same last cell ends each row.
  const std::string edition = "," + std::to_string(ImageEdition(image));
  for (int n = 1; n <= image.Count(); ++n) {
    // A stamp that makes no date leaves this cell empty.
    out += CsvField(PatientNameText(image.Name(n))) + "," + IsoStamp(image.Stamp(n));
    const CaseProfile answers = image.Answers(n);
    for (int s = 1; s <= kMaxSymptoms; ++s) {
      out += ",";
      if (answers[s] != kNotAnswered) out += std::to_string(answers[s]);
    }
    out += edition + "\n";
  }
  return out;
}

// Checks the outer object, then each record in order. On false, records may already hold those
// before the faulty one, and *edition is left untouched; use both only after true.
bool ReadRecordsJson(std::string_view text, std::vector<IncomingRecord>& records,
                     std::string& error, int* edition) {
  records.clear();
  int editionRead = kUnrecordedEdition;
  JsonValue doc;
  if (!ReadJson(text, doc, error)) {
    error = "ce n'est pas un export de dossiers en JSON (" + error + ")";
    return false;
  }
  // Points into doc, which must stay alive and unchanged until the records are read.
  const JsonValue* list = nullptr;
  if (doc.kind == JsonValue::Kind::kObject) {
    bool editionSeen = false;
    for (const auto& [key, value] : doc.members) {
      // A second "edition" fails this test and is reported below as an unexpected field, as is a
      // second "records".
      if (key == "edition" && !editionSeen) {
        editionSeen = true;
        if (!ParseEdition(value, editionRead)) {
          error = "ligne " + std::to_string(value.line) +
                  " : « edition » doit être un numéro d'édition de 1 à 255";
          return false;
        }
        continue;
      }
      if (key != "records" || list != nullptr) {
        error = "ligne " + std::to_string(value.line) + " : champ inattendu " + QuotedInput(key) +
                " (seuls « edition » et « records » sont attendus)";
        return false;
      }
      list = &value;
    }
  }
  // Covers three cases at once: a document that is not an object, a missing "records", and one
  // that is not a list.
  if (list == nullptr || list->kind != JsonValue::Kind::kArray) {
    error = "un objet {\"records\": [...]} est attendu";
    return false;
  }
  for (size_t i = 0; i < list->items.size(); ++i) {
    IncomingRecord r;
    std::string why;
    if (!ParseRecord(list->items[i], r, why)) {
      error = "dossier " + std::to_string(i + 1) + " (ligne " +
              std::to_string(list->items[i].line) + ") : " + why;
      return false;
    }
    records.push_back(r);
  }
  if (edition != nullptr) *edition = editionRead;
  return true;
}

}  // namespace lisdor::tool
