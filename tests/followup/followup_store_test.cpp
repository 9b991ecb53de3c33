// The follow-up store on real database files in a temporary folder: created at the first
// consultation, read back, migrated, refused, kept aside when damaged.
#include "followup/followup_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "followup/followup_messages.h"
#include "followup/followup_schema.h"
#include "followup_fixture.h"
#include "platform/cp850.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

// Reads the schema version from the file through a connection of its own. The value starts at -1,
// so a failed query does not pass for version 0, which a new SQLite file has.
int64_t UserVersion(const std::string& file) {
  Database db;
  int64_t v = -1;
  EXPECT_TRUE(db.Open(file, true).ok());
  EXPECT_TRUE(db.QueryInt("PRAGMA user_version", v).ok());
  return v;
}

// Follows one patient through two visits: store, read back through another store, refuse a
// duplicate, delete. Suivi.db is a relative name, so the temporary folder has to come before the
// store.
TEST(FollowUpStore, FirstConsultationCreatesAPrivateFileThatReadsBackWhole) {
  test::TempFolder folder;
  FollowUpStore store;
  ASSERT_TRUE(store.Open().ok());
  EXPECT_FALSE(test::FileExists("Suivi.db"));  // opening alone creates nothing
  Consultation first = test::MakeConsultation("DUPONT", "2026-11-02T10:15:00", 3);
  ASSERT_TRUE(store
                  .AddConsultation(
                      test::Patient("DUPONT", Utf8ToCp850("Hélène Dupont"), "1970-03-02"), first)
                  .ok());
  struct stat st {};
  ASSERT_EQ(stat("Suivi.db", &st), 0);
  // The mask keeps the permission bits alone: the owner may read and write, nobody else may do
  // either.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(UserVersion("Suivi.db"), kFollowUpSchemaVersion);

  // A second visit: the patient's name as first stored stays.
  Consultation second = test::MakeConsultation("DUPONT", "2026-12-01T09:00:00", 6);
  // Number 0 with an empty name is a visit at which no remedy was given; it must be stored like
  // any other.
  second.givenNumber = 0;
  second.givenName.clear();
  ASSERT_TRUE(store.AddConsultation(test::Patient("DUPONT", "autre"), second).ok());

  FollowUpStore again;  // what a later start finds
  ASSERT_TRUE(again.Open().ok());
  Consultation read;
  // The fixture sets no id: AddConsultation filled it in on first, which is why the whole objects
  // can be compared.
  ASSERT_TRUE(again.GetConsultation(first.id, read).ok());
  EXPECT_EQ(read, first);
  std::vector<ConsultationLine> lines;
  ASSERT_TRUE(again.ListConsultations(first.patient, lines).ok());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].id, second.id);  // newest first
  EXPECT_EQ(lines[1].firstNoteLine, "Frileuse, pleure facilement.");
  Consultation previous;
  ASSERT_TRUE(again.PreviousConsultation(second.id, previous).ok());
  EXPECT_EQ(previous.id, first.id);
  // The earliest visit has none before it, which is reported as kNotFound, a status apart from a
  // failed read.
  EXPECT_EQ(again.PreviousConsultation(first.id, previous).status, FollowUpStatus::kNotFound);
  FollowedPatient p;
  ASSERT_TRUE(again.FindPatient(first.patient, p).ok());
  EXPECT_EQ(Cp850ToUtf8(p.wholeName), "Hélène Dupont");
  EXPECT_EQ(p.birthDate, "1970-03-02");
  EXPECT_EQ(p.consultations, 2);
  EXPECT_EQ(p.lastTakenAt, "2026-12-01T09:00:00");

  // The same second twice is refused; a deleted consultation is gone.
  Consultation same = test::MakeConsultation("DUPONT", "2026-12-01T09:00:00");
  // The patient and the second decide here: the answers and remedies given do not make the
  // consultation a different one.
  EXPECT_EQ(again.AddConsultation(p, same).status, FollowUpStatus::kDuplicate);
  ASSERT_TRUE(again.DeleteConsultation(first.id).ok());
  EXPECT_EQ(again.GetConsultation(first.id, read).status, FollowUpStatus::kNotFound);
  // Deleting twice is reported too, so a caller can tell that nothing was removed.
  EXPECT_EQ(again.DeleteConsultation(first.id).status, FollowUpStatus::kNotFound);
  ASSERT_TRUE(again.ListConsultations(first.patient, lines).ok());
  EXPECT_EQ(lines.size(), 1u);
}

TEST(FollowUpStore, AnOlderFileIsMigratedWithItsConsultations) {
  test::TempFolder folder;
  {
    // An empty file is a valid SQLite database at version 0, which lets the migration from 0 to 1
    // build a genuine old file. The inner block closes the connection before the store opens.
    test::WriteFile("Suivi.db", "");
    Database db;
    ASSERT_TRUE(db.Open("Suivi.db", false).ok());
    ASSERT_TRUE(MigrateFollowUpSchema(db, 0, 1).ok());
    // Plain SQL, because AddConsultation writes the current schema. Patient 1 is the row just
    // inserted, and 278 dashes mean that no line was answered.
    ASSERT_TRUE(db.Exec("INSERT INTO patient (record_name, whole_name) VALUES ('MARTIN', 'Paul');"
                        "INSERT INTO consultation (patient_id, taken_at, answers, posology) "
                        "VALUES (1, '2025-05-05T08:00:00', '" +
                        std::string(278, '-') + "', '9 CH');")
                    .ok());
  }
  ASSERT_EQ(UserVersion("Suivi.db"), 1);
  FollowUpStore store;
  // Opening is what migrates: the version was 1 just before and is the current one just after.
  ASSERT_TRUE(store.Open().ok());
  EXPECT_EQ(UserVersion("Suivi.db"), kFollowUpSchemaVersion);
  std::vector<FollowedPatient> patients;
  ASSERT_TRUE(store.ListPatients(patients).ok());
  ASSERT_EQ(patients.size(), 1u);
  EXPECT_EQ(KeyText(patients[0].key), "MARTIN");
  // The old row was inserted without a birth date, which reads back as an empty text, not as an
  // error.
  EXPECT_EQ(patients[0].birthDate, "");
  std::vector<ConsultationLine> lines;
  ASSERT_TRUE(store.ListConsultations(patients[0].key, lines).ok());
  Consultation old;
  ASSERT_TRUE(store.GetConsultation(lines.at(0).id, old).ok());
  EXPECT_EQ(old.edition, kUnrecordedEdition);  // written before editions were kept
  // The new column is there to be written.
  Consultation c = test::MakeConsultation("MARTIN", "2026-01-01T08:00:00");
  EXPECT_TRUE(store.AddConsultation(test::Patient("MARTIN"), c).ok());
}

TEST(FollowUpStore, ANewerFileIsRefusedInWordsAndLeftUntouched) {
  test::TempFolder folder;
  {
    test::WriteFile("Suivi.db", "");
    Database db;
    ASSERT_TRUE(db.Open("Suivi.db", false).ok());
    // Version 9 has to stay above kFollowUpSchemaVersion; once the schema reaches it, this file is
    // no longer a newer one.
    ASSERT_TRUE(db.Exec("CREATE TABLE later (x); PRAGMA user_version = 9;").ok());
  }
  // Taken after the inner block has closed the connection, so the bytes compared at the end are
  // those the store found.
  const std::string before = test::ReadFile("Suivi.db");
  FollowUpStore store;
  const FollowUpResult r = store.Open();
  EXPECT_EQ(r.status, FollowUpStatus::kNewer);
  EXPECT_EQ(r.version, 9);
  EXPECT_FALSE(store.Usable());
  Consultation c = test::MakeConsultation("DUPONT", "2026-01-01T08:00:00");
  // A refused opening must also block writing, or the next consultation would alter a file whose
  // schema this program does not know.
  EXPECT_FALSE(store.AddConsultation(test::Patient("DUPONT"), c).ok());
  EXPECT_EQ(test::ReadFile("Suivi.db"), before);
  const std::string text = Cp850ToUtf8(FollowUpMessage(r, FollowUpAction::kOpen).text);
  EXPECT_NE(text.find("version plus"), std::string::npos) << text;
  EXPECT_NE(text.find("ni lu ni modifié"), std::string::npos) << text;
}

// A file with one consultation whose page holding the shown remedies is then overwritten.
std::string DatabaseWithABrokenPage() {
  {
    // The store goes out of scope before the bytes are read, so the file is closed and complete by
    // then.
    FollowUpStore store;
    EXPECT_TRUE(store.Open().ok());
    Consultation c = test::MakeConsultation("DUPONT", "2026-01-01T08:00:00");
    EXPECT_TRUE(store.AddConsultation(test::Patient("DUPONT"), c).ok());
  }
  std::string bytes = test::ReadFile("Suivi.db");
  EXPECT_GE(bytes.size(), 4u * 4096u);
  // With pages of 4096 bytes this covers bytes 8192 to 16383, the third and fourth pages. The
  // first page keeps its header, so the file still looks like a database and the damage shows only
  // when its contents are checked.
  for (size_t i = 2 * 4096; i < 4 * 4096; ++i) bytes[i] = '\x5A';
  return bytes;
}

TEST(FollowUpStore, ADamagedFileIsKeptAsideUnderANameNothingOverwrites) {
  test::TempFolder folder;
  // Building the second case writes a Suivi.db of its own, so the folder must already exist here.
  // The loop then replaces that file with the bytes of each case.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a database", std::string(8192, 'x')},
      {"a broken page", DatabaseWithABrokenPage()},
  };
  int kept = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteFile("Suivi.db", c.bytes);
    FollowUpStore store;
    const FollowUpResult r = store.Open();
    ASSERT_EQ(r.status, FollowUpStatus::kDamaged) << r.detail;
    ++kept;
    // The first file becomes Suivi-abime-1.db; that name is then taken, so the second becomes
    // Suivi-abime-2.db.
    EXPECT_EQ(r.keptName, "Suivi-abime-" + std::to_string(kept) + ".db");
    EXPECT_EQ(test::ReadFile(r.keptName), c.bytes);
    EXPECT_FALSE(test::FileExists("Suivi.db"));
    EXPECT_NE(Cp850ToUtf8(FollowUpMessage(r, FollowUpAction::kOpen).text).find(r.keptName),
              std::string::npos);
    // The program goes on: the next consultation starts a new file.
    EXPECT_TRUE(store.Usable());
    Consultation next = test::MakeConsultation("MARTIN", "2026-02-01T08:00:00");
    EXPECT_TRUE(store.AddConsultation(test::Patient("MARTIN"), next).ok());
    // Closed first, so the file is not removed under an open connection; the next round then
    // starts without it.
    store.Close();
    std::filesystem::remove("Suivi.db");
  }
  EXPECT_EQ(test::ReadFile("Suivi-abime-1.db"), cases[0].bytes);  // never overwritten
}

TEST(FollowUpStore, ALinkInPlaceOfTheFileIsNeitherFollowedNorReplaced) {
  test::TempFolder folder;
  test::WriteFile("elsewhere", "precious");
  ASSERT_EQ(symlink("elsewhere", "Suivi.db"), 0);
  FollowUpStore store;
  // The target holds plain text, so a store that followed the link would have no database to read.
  // The link has a status of its own, apart from kDamaged.
  EXPECT_EQ(store.Open().status, FollowUpStatus::kLink);
  Consultation c = test::MakeConsultation("DUPONT", "2026-01-01T08:00:00");
  EXPECT_FALSE(store.AddConsultation(test::Patient("DUPONT"), c).ok());
  // Read under its own name, not through the link, so this shows the target itself.
  EXPECT_EQ(test::ReadFile("elsewhere"), "precious");
}

// Opens the two kinds of file that the default mode would change, a damaged one and an older one,
// and checks that a reader reports each and leaves it in place.
TEST(FollowUpStore, TheReaderNeitherMigratesNorMovesAnything) {
  test::TempFolder folder;
  test::WriteFile("Suivi.db", std::string(8192, 'x'));
  FollowUpStore reader;
  EXPECT_EQ(reader.Open(FollowUpStore::Mode::kReader).status, FollowUpStatus::kDamaged);
  EXPECT_TRUE(test::FileExists("Suivi.db"));
  EXPECT_FALSE(test::FileExists("Suivi-abime-1.db"));
  test::WriteFile("Suivi.db", "");
  {
    Database db;
    ASSERT_TRUE(db.Open("Suivi.db", false).ok());
    ASSERT_TRUE(MigrateFollowUpSchema(db, 0, 1).ok());
  }
  const std::string older = test::ReadFile("Suivi.db");
  // The same reader is opened again after its failed attempt. Version 1 gives kOlder here, where
  // the default mode would migrate, and the message refers to the next start of the program.
  const FollowUpResult r = reader.Open(FollowUpStore::Mode::kReader);
  EXPECT_EQ(r.status, FollowUpStatus::kOlder);
  EXPECT_NE(Cp850ToUtf8(FollowUpMessage(r, FollowUpAction::kRead).text).find("prochain démarrage"),
            std::string::npos);
  EXPECT_EQ(test::ReadFile("Suivi.db"), older);
}

TEST(ConsultationChanges, SymptomsAreSortedIntoHigherLowerNewAndGone) {
  // Both profiles start with no line answered, so a symptom set on one side alone counts as new or
  // gone.
  CaseProfile before, after;
  before[1] = 3, after[1] = 5;  // higher
  before[2] = 4, after[2] = 1;  // lower
  after[3] = 0;                 // new, even at grade 0
  before[4] = 2;                // gone
  before[5] = 7, after[5] = 7;  // unchanged
  // Each list must hold exactly one entry, which also proves that symptom 5, at 7 both times, is
  // in none of them.
  const ConsultationChanges c = CompareConsultations(before, after);
  ASSERT_EQ(c.higher.size(), 1u);
  EXPECT_EQ(c.higher[0].symptom, 1);
  ASSERT_EQ(c.lower.size(), 1u);
  EXPECT_EQ(c.lower[0].after, 1);
  ASSERT_EQ(c.added.size(), 1u);
  EXPECT_EQ(c.added[0].symptom, 3);
  ASSERT_EQ(c.gone.size(), 1u);
  EXPECT_EQ(c.gone[0].before, 2);
}

// Covers the text forms in which a consultation is stored, each with inputs its parser must
// refuse.
TEST(ConsultationText, AnswersTimestampsAndKeysAreCheckedBothWays) {
  CaseProfile a;
  a[1] = 0, a[278] = 9;
  const std::string text = AnswersText(a);
  // One character for each of 278 lines: a digit for a grade, a dash for no answer. Here 1 + 276 +
  // 1 makes 278, and grade 0 stays distinct from a dash.
  EXPECT_EQ(text, "0" + std::string(276, '-') + "9");
  CaseProfile back;
  EXPECT_TRUE(ParseAnswersText(text, back));
  EXPECT_EQ(back, a);
  for (const char* bad : {"", "x", "-"}) EXPECT_FALSE(ParseAnswersText(bad, back)) << bad;
  // The length is right at 278, so the refusal comes from the letter alone.
  EXPECT_FALSE(ParseAnswersText(std::string(277, '-') + "a", back));
  // dateOnly picks the form expected. 29 February passes in 2024, a leap year, and fails in 2025;
  // hour 24, month 13, a space for the T and a one-digit month fail as well.
  const struct {
    const char* text;
    bool dateOnly, valid;
  } stamps[] = {
      {"2026-12-31T23:59:59", false, true},  {"2024-02-29T00:00:00", false, true},
      {"2025-02-29T00:00:00", false, false}, {"2026-12-31T24:00:00", false, false},
      {"2026-12-31 10:00:00", false, false}, {"1970-03-02", true, true},
      {"1970-13-02", true, false},           {"1970-3-02", true, false},
  };
  for (const auto& s : stamps) EXPECT_EQ(ValidTimestamp(s.text, s.dateOnly), s.valid) << s.text;
  EXPECT_EQ(ShortDate("2026-12-31T09:05:00"), "31/12/26 09:05");
  PatientName key;
  EXPECT_TRUE(KeyFromText("DUPONT 2", key));
  EXPECT_EQ(KeyText(key), "DUPONT 2");
  // Empty, starting with a space, and 21 letters long; a space inside, as in "DUPONT 2", is
  // accepted.
  for (const char* bad : {"", " DUPONT", "ABCDEFGHIJKLMNOPQRSTU"}) {
    EXPECT_FALSE(KeyFromText(bad, key)) << bad;
  }
  EXPECT_FALSE(KeyFromText(Utf8ToCp850("HÉLÈNE"), key));
  std::vector<ShownRemedy> shown = {{300, "Pulsatilla", "Forte", "(< 0.1 %)", 0.05},
                                    {7, "Aconitum", "Faible", "(12 %)", 12.25}};
  // Tabs part the five fields and a line feed parts the remedies, with none after the last.
  EXPECT_EQ(ShownText(shown),
            "300\tPulsatilla\tForte\t(< 0.1 %)\t0.05\n7\tAconitum\tFaible\t(12 %)\t12.25");
  std::vector<ShownRemedy> read;
  EXPECT_TRUE(ParseShownText(ShownText(shown), read));
  EXPECT_EQ(read, shown);
  // An empty text is a valid list of no remedies, and it must clear read, which still holds two
  // from the call before.
  EXPECT_TRUE(ParseShownText("", read));
  EXPECT_TRUE(read.empty());
  // Too few fields, a number that is not one, a negative chance, and a decimal comma where a point
  // is required.
  for (const char* bad :
       {"300\tPulsatilla", "x\ta\tb\tc\t1", "1\ta\tb\tc\t-1", "1\ta\tb\tc\t1,5"}) {
    EXPECT_FALSE(ParseShownText(bad, read)) << bad;
  }
}

}  // namespace
}  // namespace lisdor
