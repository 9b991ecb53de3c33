#include "tool/dossiers_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/dos_time.h"
#include "questionnaire/quest_fixture.h"
#include "questionnaire/quest_loader.h"
#include "questionnaire/questionnaire_edition.h"
#include "support/date_time.h"
#include "tool/json.h"

namespace lisdor::tool {
namespace {

PatientName Name(const std::string& text) {
  PatientName n = EmptyPatientName();
  std::copy(text.begin(), text.end(), n.begin());
  return n;
}

int32_t Stamp(int year, int month, int day, int hour, int minute, int second) {
  return static_cast<int32_t>(PackDosStamp(test::At(year, month, day, hour, minute, second)));
}

// Two stored records, one with answers (a 0 among them), one with none, and a working case
// that no export shows.
DossierImage TwoRecords() {
  DossierImage image;
  InitEmptyImage(image);
  image.SetName(kWorkingSlot, Name("EN COURS"));
  image.SetStamp(kWorkingSlot, 5);
  image.SetCount(2);
  CaseProfile answers;
  answers[1] = 7;
  answers[12] = 0;
  answers[278] = 9;
  image.SetName(1, Name("LE GALL"));
  image.SetStamp(1, Stamp(2026, 3, 5, 9, 7, 42));
  image.SetAnswers(1, answers);
  image.SetName(2, Name("MARTIN_2"));
  image.SetStamp(2, Stamp(1991, 12, 31, 23, 59, 58));
  image.SetAnswers(2, CaseProfile{});
  return image;
}

TEST(RecordsText, ListJsonAndCsvOfTheStoredRecords) {
  const DossierImage image = TwoRecords();
  EXPECT_EQ(RecordsList(image),
            "LE GALL                5/03/26  9:07    3\n"
            "MARTIN_2              31/12/91 23:59    0\n");
  const std::string edition = std::to_string(kQuestionnaireEdition);
  EXPECT_EQ(RecordsJson(image),
            "{\"edition\": " + edition + ", \"records\": [\n"
            "{\"name\": \"LE GALL\", \"stamp\": \"2026-03-05T09:07:42\", "
            "\"answers\": {\"1\": 7, \"12\": 0, \"278\": 9}},\n"
            "{\"name\": \"MARTIN_2\", \"stamp\": \"1991-12-31T23:59:58\", \"answers\": {}}\n"
            "]}\n");
  const std::string csv = RecordsCsv(image, nullptr);
  EXPECT_EQ(csv.substr(0, csv.find('\n')).substr(0, 20), "name,stamp,1,2,3,4,5");
  // Without a questionnaire the second header line has no words.
  EXPECT_NE(csv.find("\nnom,date" + std::string(278, ',') + ",édition du questionnaire\n"),
            std::string::npos);
  EXPECT_EQ(csv.find("EN COURS"), std::string::npos);
  EXPECT_NE(csv.find(",277,278,edition\n"), std::string::npos);
  const std::string row1 = "LE GALL,2026-03-05T09:07:42,7" + std::string(11, ',') + "0" +
                           std::string(265, ',') + ",9," + edition;
  EXPECT_NE(csv.find("\n" + row1 + "\n"), std::string::npos) << csv.substr(0, 1200);
  EXPECT_NE(csv.find("\nMARTIN_2,1991-12-31T23:59:58" + std::string(278, ',') + "," + edition +
                     "\n"),
            std::string::npos);

  DossierImage empty;
  InitEmptyImage(empty);
  EXPECT_EQ(RecordsJson(empty), "{\"edition\": " + edition + ", \"records\": []}\n");
  EXPECT_EQ(RecordsList(empty), "");
}

// The fields of one CSV line, quotes honoured.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// A name a spreadsheet would run as a formula gets a leading apostrophe and quotes; a comma
// or a quote in a name is quoted, the quote doubled; every row has the header's fields.
TEST(RecordsText, CsvCellsAreNeverFormulasAndKeepTheirColumns) {
  const struct {
    const char* name;
    const char* cell;
  } cases[] = {
      {"=1+1", "\"'=1+1\""},
      {"+CMD|CALC!A0", "\"'+CMD|CALC!A0\""},
      {"-DUPONT", "\"'-DUPONT\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {"=A,\"B\"", "\"'=A,\"\"B\"\"\""},
      {"DURAND, J", "\"DURAND, J\""},
      {"SAY \"HI\"", "\"SAY \"\"HI\"\"\""},
      {"MARTIN", "MARTIN"},
  };
  DossierImage image;
  InitEmptyImage(image);
  image.SetCount(static_cast<int16_t>(std::size(cases)));
  int n = 0;
  for (const auto& c : cases) {
    image.SetName(++n, Name(c.name));
    image.SetStamp(n, Stamp(2026, 1, 2, 3, 4, 6));
  }
  const std::string csv = RecordsCsv(image, nullptr);
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = csv.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(csv.substr(at, end - at));
  }
  // Two header lines: the column keys, then the words of each column.
  ASSERT_EQ(lines.size(), std::size(cases) + 2);
  const size_t columns = CsvFields(lines[0]).size();
  EXPECT_EQ(columns, 281u);
  EXPECT_EQ(CsvFields(lines[1]).size(), columns);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string& row = lines[i + 2];
    EXPECT_EQ(row.substr(0, row.find(",2026-")), cases[i].cell) << cases[i].name;
    EXPECT_EQ(CsvFields(row).size(), columns) << row.substr(0, 40);
  }
}

TEST(RecordsText, TheJsonExportReadsBackAsTheSameRecords) {
  const DossierImage image = TwoRecords();
  std::vector<IncomingRecord> records;
  std::string error;
  int edition = 0;
  ASSERT_TRUE(ReadRecordsJson(RecordsJson(image), records, error, &edition)) << error;
  EXPECT_EQ(edition, kQuestionnaireEdition);
  // An export from before editions were named is read as that time's edition.
  ASSERT_TRUE(ReadRecordsJson("{\"records\": []}", records, error, &edition)) << error;
  EXPECT_EQ(edition, kUnrecordedEdition);
  ASSERT_TRUE(ReadRecordsJson(RecordsJson(image), records, error)) << error;
  ASSERT_EQ(records.size(), 2u);
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(records[n - 1].name, image.Name(n));
    EXPECT_EQ(records[n - 1].stamp, image.Stamp(n));
    EXPECT_EQ(records[n - 1].answers, image.Answers(n));
  }
}

TEST(RecordsText, BadInputIsRefusedWithTheRecordsPlace) {
  // The second record, on line 3, carries the fault.
  const std::string before = "{\"records\": [\n{\"name\": \"BON\", \"answers\": {}},\n";
  struct Case {
    const char* record;
    const char* why;
  };
  const Case cases[] = {
      {"{\"name\": \"A\", \"answers\": {\"2\": 10}}", "la note du symptôme 2"},
      {"{\"name\": \"A\", \"answers\": {\"2\": -1}}", "la note du symptôme 2"},
      {"{\"name\": \"A\", \"answers\": {\"2\": 3.0}}", "la note du symptôme 2"},
      {"{\"name\": \"A\", \"answers\": {\"2\": \"3\"}}", "la note du symptôme 2"},
      {"{\"name\": \"A\", \"answers\": {\"0\": 1}}", "symptôme « 0 » hors de 1 à 278"},
      {"{\"name\": \"A\", \"answers\": {\"279\": 1}}", "symptôme « 279 » hors de 1 à 278"},
      {"{\"name\": \"A\", \"answers\": {\"07\": 1}}", "symptôme « 07 » hors de 1 à 278"},
      {"{\"name\": \"A\", \"answers\": {\"7\": 1, \"7\": 2}}", "symptôme 7 donné deux fois"},
      {"{\"name\": \"ABCDEFGHIJKLMNOPQRSTU\", \"answers\": {}}", "a plus de 20 caractères"},
      {"{\"name\": \"ÉLODIE\", \"answers\": {}}", "que le champ du nom refuse"},
      {"{\"name\": \"A.B\", \"answers\": {}}", "que le champ du nom refuse"},
      {"{\"name\": \" A\", \"answers\": {}}", "commence par un blanc"},
      {"{\"name\": \"  \", \"answers\": {}}", "le nom est vide"},
      {"{\"name\": \"A\"}", "il manque « answers »"},
      {"{\"answers\": {}}", "il manque « name »"},
      {"{\"name\": \"A\", \"answers\": {}, \"note\": 1}", "champ inconnu « note »"},
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"2026-02-30T10:00:00\"}", "date"},
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"2025-02-29T10:00:00\"}", "date"},
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"2100-02-29T10:00:00\"}", "date"},
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"2026-02-03 10:00:00\"}", "date"},
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"2026-02-03T24:00:00\"}", "date"},
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"2026-02-03T10:60:00\"}", "date"},
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"2026-02-03T10:00:60\"}", "date"},
      // A well-formed date outside the stamp's years says which years it takes.
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"1979-12-31T23:59:58\"}",
       "de 1980 à 2107"},
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"2108-01-01T00:00:00\"}",
       "de 1980 à 2107"},
      {"[1]", "un dossier doit être un objet"},
  };
  for (const Case& c : cases) {
    std::vector<IncomingRecord> records;
    std::string error;
    EXPECT_FALSE(ReadRecordsJson(before + c.record + "\n]}\n", records, error)) << c.record;
    EXPECT_EQ(error.rfind("dossier 2 (ligne 3) : ", 0), 0u) << c.record << " -> " << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.record << " -> " << error;
  }
  for (const char* text :
       {"", "[]", "{\"records\": {}}", "{\"records\": [], \"autre\": 1}", "{\"records\": [}",
        "{\"edition\": 0, \"records\": []}", "{\"edition\": 256, \"records\": []}",
        "{\"edition\": \"2\", \"records\": []}", "{\"edition\": 2.5, \"records\": []}",
        "{\"edition\": 2, \"edition\": 2, \"records\": []}"}) {
    std::vector<IncomingRecord> records;
    std::string error;
    EXPECT_FALSE(ReadRecordsJson(text, records, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

// What the import quotes from its input shows control characters written out: a name holding
// an escape sequence never reaches the terminal as one.
TEST(RecordsText, ErrorsQuoteTheInputWithItsControlCharactersEscaped) {
  const struct {
    const char* record;
    const char* shown;
  } cases[] = {
      {"{\"name\": \"\\u001b[2J\\nA\", \"answers\": {}}", "le nom « \\u001b[2J\\u000aA »"},
      {"{\"name\": \"A\", \"answers\": {}, \"\\u001b]0;x\\u0007\": 1}",
       "champ inconnu « \\u001b]0;x\\u0007 »"},
      {"{\"name\": \"A\", \"answers\": {\"\\r1\": 1}}", "symptôme « \\u000d1 »"},
      {"{\"name\": \"A\", \"answers\": {}, \"stamp\": \"\\u009b2J\"}", "date « \\u009b2J »"},
  };
  for (const auto& c : cases) {
    std::vector<IncomingRecord> records;
    std::string error;
    EXPECT_FALSE(ReadRecordsJson(std::string("{\"records\": [") + c.record + "]}", records, error));
    EXPECT_NE(error.find(c.shown), std::string::npos) << error;
    for (unsigned char b : error) EXPECT_GE(b, 0x20) << error;
    EXPECT_EQ(error.find("\xc2\x9b"), std::string::npos) << error;
  }
}

TEST(RecordsText, ANameIsTakenAsTheNameFieldWouldTakeIt) {
  std::vector<IncomingRecord> records;
  std::string error;
  ASSERT_TRUE(ReadRecordsJson(
      "{\"records\": [{\"name\": \"dupont J-2 #$_  \", \"stamp\": \"2026-12-31T10:00:01\", "
      "\"answers\": {}}]}",
      records, error))
      << error;
  ASSERT_EQ(records.size(), 1u);
  // Blanks at the end go as the field drops them; small letters stay as stored names keep
  // them; an odd second is kept to the even one below, as the stamp holds seconds by twos.
  EXPECT_EQ(records[0].name, Name("dupont J-2 #$_"));
  EXPECT_EQ(records[0].stamp, Stamp(2026, 12, 31, 10, 0, 0));
}

// Whatever answer nibbles and stamp bytes a loadable file holds, its export imports again as
// the same records: a nibble of 10 to 14 is damage read as not answered, a stamp that makes no
// date is left out. The names are the name field's, as every program writes them.
TEST(RecordsText, AnExportOfAnyLoadableFileIsAcceptedByImport) {
  std::mt19937 random(20261231);
  const std::string first = "#$-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
  const std::string later = first + " ";
  for (int round = 0; round < 300; ++round) {
    std::set<std::string> names;
    const size_t count = random() % 8;
    while (names.size() < count) {
      std::string name(1, first[random() % first.size()]);
      for (size_t k = random() % 20; k > 0; --k) name += later[random() % later.size()];
      while (name.back() == ' ') name.pop_back();
      names.insert(name);
    }
    DossierImage image;
    InitEmptyImage(image);
    image.SetCount(static_cast<int16_t>(names.size()));
    int n = 0;
    for (const std::string& name : names) {
      image.SetName(++n, Name(name));
      image.SetStamp(n, static_cast<int32_t>(random()));
      uint8_t* packed = image.Record(n) + kAnswersOffset;
      for (size_t k = 0; k < kPackedAnswerBytes; ++k) packed[k] = static_cast<uint8_t>(random());
    }
    const std::string json = RecordsJson(image);
    std::vector<IncomingRecord> records;
    std::string error;
    ASSERT_TRUE(ReadRecordsJson(json, records, error)) << error << "\n" << json;
    ASSERT_EQ(records.size(), names.size());
    for (n = 1; n <= image.Count(); ++n) {
      const IncomingRecord& r = records[n - 1];
      EXPECT_EQ(r.name, image.Name(n));
      EXPECT_EQ(r.answers, image.Answers(n));
      for (int symptom = 1; symptom <= kMaxSymptoms; ++symptom) {
        EXPECT_TRUE(r.answers[symptom] <= 9 || r.answers[symptom] == kNotAnswered);
      }
      if (r.stamp != image.Stamp(n)) {
        // Only a stamp that is no date is replaced, by the time of the import.
        const std::string line = json.substr(json.find(JsonString(PatientNameText(r.name))));
        EXPECT_EQ(line.substr(0, line.find('\n')).find("\"stamp\""), std::string::npos) << line;
      }
    }
  }
}

TEST(RecordsText, TheTwentyNinthOfFebruaryIsADateInLeapYearsOnly) {
  // 2025 and 2100 are refused with the other bad dates above.
  for (int year : {1980, 2000, 2024, 2104}) {
    std::vector<IncomingRecord> records;
    std::string error;
    const std::string stamp = std::to_string(year) + "-02-29T08:30:00";
    ASSERT_TRUE(ReadRecordsJson(
        "{\"records\": [{\"name\": \"A\", \"stamp\": \"" + stamp + "\", \"answers\": {}}]}",
        records, error))
        << stamp << " -> " << error;
    EXPECT_EQ(records[0].stamp, Stamp(year, 2, 29, 8, 30, 0)) << stamp;
  }
}

TEST(RecordsText, TheSecondHeaderLineOfTheCsvGivesTheSymptomsWords) {
  Questionnaire q;
  std::vector<std::string> lines = test::FixtureLines();
  for (std::string& line : lines) {
    if (line == test::SymptomLine("Symptome 1"))
      line = test::SymptomLine("Frileux, manque de chaleur");
  }
  ASSERT_EQ(BuildQuestionnaire(q, lines), std::nullopt);
  const std::string csv = RecordsCsv(TwoRecords(), &q);
  const size_t second = csv.find('\n') + 1;
  const std::string line = csv.substr(second, csv.find('\n', second) - second);
  // A wording holding a comma is quoted; past the questionnaire's 48 symptoms, empty cells,
  // then the edition's column.
  EXPECT_EQ(line.substr(0, 59), "nom,date,\"Frileux, manque de chaleur\",Symptome 2,Symptome 3");
  const std::string end = "Symptome 48" + std::string(230, ',') + ",édition du questionnaire";
  EXPECT_EQ(line.substr(line.size() - end.size()), end);
}

}  // namespace
}  // namespace lisdor::tool
