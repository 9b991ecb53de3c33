/*
 * Keeps patients and their consultations in one SQLite file. Open checks the file and brings it up
 * to date, while AddConsultation and Import make it when it does not exist yet. Two states work
 * together: usable_ with no open database means there is no file yet, so reads find nothing and
 * the first write creates it; without usable_ those two writes are refused. Each change to the
 * rows runs in one transaction, rolled back on failure. Texts are code page 850 in memory and
 * UTF-8 in the file, crossing through ToDb and FromDb.
 */
#include "followup/followup_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "followup/followup_schema.h"
#include "platform/cp850.h"
#include "platform/file_names.h"
#include "platform/no_follow_open.h"

namespace lisdor {

namespace {

// One hook for the whole process, made at first use and empty until SetTestPoint fills it.
std::function<void(std::string_view)>& TestPoint() {
  static std::function<void(std::string_view)> point;
  return point;
}

// The steps are named "patient", "consultation" and "commit". Each is reached inside the open
// transaction, so a hook that stops the program there leaves uncommitted work behind.
void Reach(std::string_view step) {
  if (TestPoint()) TestPoint()(step);
}

// Several causes fold into one status here: any failed constraint becomes kDuplicate, and a file
// that SQLite cannot open becomes kLink.
FollowUpStatus StatusOf(const DbResult& r) {
  switch (r.status) {
    case DbStatus::kOk:
      return FollowUpStatus::kOk;
    case DbStatus::kBusy:
      return FollowUpStatus::kBusy;
    case DbStatus::kFull:
      return FollowUpStatus::kFull;
    case DbStatus::kCorrupt:
      return FollowUpStatus::kDamaged;
    case DbStatus::kCantOpen:
      return FollowUpStatus::kLink;
    case DbStatus::kReadOnly:
      return FollowUpStatus::kReadOnly;
    case DbStatus::kConstraint:
      return FollowUpStatus::kDuplicate;
    default:
      return FollowUpStatus::kError;
  }
}

FollowUpResult From(const DbResult& r) {
  FollowUpResult f;
  f.status = StatusOf(r);
  f.systemErrno = r.systemErrno;
  f.detail = r.message;
  // The database's own code is added to the detail only when there is one: message "x" with code
  // 11 gives "x (11)".
  if (r.code != 0) f.detail += " (" + std::to_string(r.code) + ")";
  return f;
}

std::string ToDb(std::string_view cp850) {
  return Cp850ToUtf8(cp850);
}

std::string FromDb(const std::string& utf8) {
  return Utf8ToCp850(utf8);
}

// A free name beside the file for a damaged one: Suivi-abime-1.db, -2, ... A hard link
// never replaces an existing name, so no earlier kept file is lost.
bool KeepAside(const std::string& path, std::string& kept) {
  // Only a name already taken moves on to the next number. Any other failure stops at once and
  // leaves errno for SetAside to report.
  for (int n = 1; n < 10000; ++n) {
    const std::string name = "Suivi-abime-" + std::to_string(n) + ".db";
    if (link(path.c_str(), name.c_str()) == 0) {
      // The old name goes only after the new one exists, so the data always has at least one name.
      unlink(path.c_str());
      // A journal left beside the file belongs to it: it goes with it.
      const std::string journal = path + "-journal";
      // SQLite finds a journal by the database's name, so one left here would be taken for that of
      // the next file created under this path.
      if (access(journal.c_str(), F_OK) == 0) rename(journal.c_str(), (name + "-journal").c_str());
      kept = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Takes the patient's fields from a row: record_name, whole_name, birth_date.
FollowedPatient PatientFromRow(const DbStatement& s, int first) {
  // first is the column where the three fields begin: 0 in the patient queries, 1 in ExportAll,
  // where the id comes before them. A NULL birth date becomes "", the reverse of what
  // EnsurePatient stores.
  FollowedPatient p;
  KeyFromText(FromDb(s.Text(first)), p.key);
  p.wholeName = FromDb(s.Text(first + 1));
  p.birthDate = s.IsNull(first + 2) ? "" : s.Text(first + 2);
  return p;
}

// ReadConsultation reads these columns by position, 0 to 9, so their order must change in both
// places together. The text runs through the FROM clause so that each caller can append its own
// WHERE or a further JOIN.
constexpr std::string_view kConsultationColumns =
    "c.id, p.record_name, c.taken_at, c.answers, c.given_number, c.given_name, c.posology, "
    "c.notes, c.shown, c.edition FROM consultation c JOIN patient p ON p.id = c.patient_id";

}  // namespace

void FollowUpStore::SetTestPoint(std::function<void(std::string_view)> point) {
  TestPoint() = std::move(point);
}

FollowUpStore& TheFollowUp() {
  static FollowUpStore store;
  return store;
}

void FollowUpStore::Close() {
  db_.Close();
  // From here AddConsultation and Import are refused until a new Open succeeds.
  usable_ = false;
}

FollowUpResult FollowUpStore::Prepared(DbResult r) {
  // Every commit is synchronised to the disk; reads go through a mapping of the file, which
  // makes the check at opening about three times faster (writes still go through write).
  if (r.ok()) {
    // These settings belong to the connection, not to the file, so Open and CreateFile both pass
    // through here. SQLite does not enforce the REFERENCES clause unless foreign_keys is on. The
    // mapping is limited to 64 * 1024 * 1024 bytes.
    r = db_.Exec(
        "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL;"
        "PRAGMA mmap_size = 67108864;");
  }
  return From(r);
}

FollowUpResult FollowUpStore::SetAside(FollowUpResult why) {
  // The connection must be closed before the file changes its name. A reader then gets the
  // original result back with no keptName, and a failed move leaves the store unusable, so the
  // damaged file is not written to.
  db_.Close();
  if (readOnly_) return why;  // only the owner moves the file
  FollowUpResult r;
  if (!KeepAside(path_, r.keptName)) {
    r.status = FollowUpStatus::kError;
    r.systemErrno = errno;
    return r;
  }
  r.status = FollowUpStatus::kDamaged;
  usable_ = true;  // a new file is made at the next consultation
  return r;
}

FollowUpResult FollowUpStore::Open(Mode mode) {
  // usable_ stays false through the checks, so every early return that does not set it leaves the
  // store refusing new consultations.
  Close();
  readOnly_ = mode == Mode::kReader;
  path_ = ResolveName(kFollowUpName);
  struct stat st {};
  // lstat looks at the name itself, so a symbolic link is seen as a link and refused below instead
  // of being followed.
  if (lstat(path_.c_str(), &st) != 0) {
    if (errno != ENOENT) return From(DbResult{DbStatus::kError, errno, 0, ""});
    // No file is a normal start: the store is usable with no database open, and the first write
    // creates it.
    usable_ = true;
    return {};
  }
  if (!S_ISREG(st.st_mode)) return WithStatus(FollowUpStatus::kLink);
  FollowUpResult r = Prepared(db_.Open(path_, readOnly_));
  if (r.status == FollowUpStatus::kDamaged) return SetAside(r);
  if (!r.ok()) {
    db_.Close();
    return r;
  }
  int64_t version = 0;
  r = From(db_.QueryInt("PRAGMA user_version", version));
  // The version is judged before the check and the migration, so a newer file is closed without
  // being moved aside or altered.
  if (r.ok() && version > kFollowUpSchemaVersion) {
    db_.Close();
    r.status = FollowUpStatus::kNewer;
    r.version = static_cast<int>(version);
    return r;
  }
  std::string check;
  if (r.ok()) r = From(db_.QueryText("PRAGMA quick_check", check));
  // Damage can show as an error from either query or as a check text other than "ok"; both lead to
  // setting the file aside.
  if (r.status == FollowUpStatus::kDamaged || (r.ok() && check != "ok")) {
    r.status = FollowUpStatus::kDamaged;
    r.detail = check;
    return SetAside(r);
  }
  if (r.ok() && version < kFollowUpSchemaVersion) {
    if (readOnly_) {
      // Its tables are not those read here: the owner brings it up to date first.
      db_.Close();
      r.status = FollowUpStatus::kOlder;
      r.version = static_cast<int>(version);
      return r;
    } else {
      // A version 1 file gets steps 2 and 3. An empty file left by an interrupted creation reads
      // as version 0 and gets all three.
      r = From(MigrateFollowUpSchema(db_, static_cast<int>(version)));
    }
  }
  if (!r.ok()) {
    db_.Close();
    return r;
  }
  usable_ = true;
  return r;
}

FollowUpResult FollowUpStore::CreateFile() {
  // A reader must not create the file, even when Open found none and left the store usable.
  if (readOnly_) return WithStatus(FollowUpStatus::kReadOnly);
  int fd = -1;
  const int code = OpenNoFollow(path_.empty() ? std::string(kFollowUpName) : path_, O_RDWR | O_EXCL,
                                kFollowUpFileMode, fd);
  if (code != 0) {
    FollowUpResult r;
    // A file that appeared at this name since Open is reported as kLink rather than written to.
    // errno is read before any other call can change it.
    r.status = errno == ENOSPC || errno == EFBIG ? FollowUpStatus::kFull
               : errno == EEXIST                 ? FollowUpStatus::kLink
                                                 : FollowUpStatus::kReadOnly;
    r.systemErrno = errno;
    return r;
  }
  // The empty file is made durable before the schema goes in.
  fsync(fd);
  close(fd);
  if (path_.empty()) path_ = std::string(kFollowUpName);
  FollowUpResult r = Prepared(db_.Open(path_, false));
  // Version 0 makes the migration run every step, so a new file and an upgraded one are built by
  // the same statements.
  if (r.ok()) r = From(MigrateFollowUpSchema(db_, 0));
  if (!r.ok()) db_.Close();
  return r;
}

// Finds the patient by record name or adds one, and must run inside the caller's transaction. A
// patient already there keeps the stored whole name and birth date, even when the ones passed in
// differ.
FollowUpResult FollowUpStore::EnsurePatient(const FollowedPatient& patient, int64_t& id,
                                            bool& added) {
  added = false;
  DbStatement find;
  FollowUpResult r = From(db_.Prepare("SELECT id FROM patient WHERE record_name = ?", find));
  if (!r.ok()) return r;
  find.Bind(1, ToDb(KeyText(patient.key)));
  DbResult step;
  if (find.Step(step)) {
    id = find.Int(0);
    return {};
  }
  // Step returns false both when there are no more rows and when it fails; only the result it
  // fills tells the two apart. The other queries here rely on the same test.
  if (!step.ok()) return From(step);
  DbStatement insert;
  r = From(db_.Prepare("INSERT INTO patient (record_name, whole_name, birth_date) VALUES (?, ?, ?)",
                       insert));
  if (!r.ok()) return r;
  insert.Bind(1, ToDb(KeyText(patient.key)));
  insert.Bind(2, ToDb(patient.wholeName));
  if (patient.birthDate.empty()) {
    insert.BindNull(3);
  } else {
    insert.Bind(3, std::string_view(patient.birthDate));
  }
  r = From(insert.Run());
  if (!r.ok()) return r;
  id = db_.LastInsertId();
  added = true;
  Reach("patient");
  return {};
}

// A consultation is known by its patient and its time. When one is already there, nothing is
// written, c takes the stored id and the result is still kOk, so each caller decides what that
// means: AddConsultation refuses it, Import counts it and goes on.
FollowUpResult FollowUpStore::InsertConsultation(int64_t patientId, Consultation& c, bool& known) {
  known = false;
  DbStatement exists;
  FollowUpResult r = From(
      db_.Prepare("SELECT id FROM consultation WHERE patient_id = ? AND taken_at = ?", exists));
  if (!r.ok()) return r;
  exists.Bind(1, patientId);
  exists.Bind(2, std::string_view(c.takenAt));
  DbResult step;
  if (exists.Step(step)) {
    known = true;
    c.id = exists.Int(0);
    return {};
  }
  if (!step.ok()) return From(step);
  DbStatement insert;
  r = From(
      db_.Prepare("INSERT INTO consultation (patient_id, taken_at, answers, shown, given_number, "
                  "given_name, posology, notes, edition) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  insert));
  if (!r.ok()) return r;
  insert.Bind(1, patientId);
  insert.Bind(2, std::string_view(c.takenAt));
  insert.Bind(3, AnswersText(c.answers));
  // At most kShownRemedies are stored; the minimum keeps the copy within a shorter list.
  std::vector<ShownRemedy> shown(
      c.remedies.begin(), c.remedies.begin() + std::min<size_t>(c.remedies.size(), kShownRemedies));
  insert.Bind(4, ToDb(ShownText(shown)));
  // Number and name are filled or NULL together. A number of 0 means no remedy was given, and
  // ReadConsultation turns the NULL back into 0.
  if (c.givenNumber > 0) {
    insert.Bind(5, static_cast<int64_t>(c.givenNumber));
    insert.Bind(6, ToDb(c.givenName));
  } else {
    insert.BindNull(5);
    insert.BindNull(6);
  }
  insert.Bind(7, ToDb(c.posology));
  insert.Bind(8, ToDb(c.notes));
  insert.Bind(9, static_cast<int64_t>(c.edition));
  r = From(insert.Run());
  if (!r.ok()) return r;
  c.id = db_.LastInsertId();
  Reach("consultation");
  return r;
}

FollowUpResult FollowUpStore::AddConsultation(const FollowedPatient& patient, Consultation& c) {
  // This comes before the creation below, so a file that Open refused is not taken for a missing
  // one.
  if (!usable_) return WithStatus(FollowUpStatus::kError);
  if (!db_.IsOpen()) {
    FollowUpResult created = CreateFile();
    if (!created.ok()) return created;
  }
  // IMMEDIATE takes the write lock at once: no other writer can slip in between the lookups and
  // the inserts, and a busy file shows here, before any work is done.
  FollowUpResult r = From(db_.Exec("BEGIN IMMEDIATE"));
  if (!r.ok()) return r;
  int64_t patientId = 0;
  bool added = false, known = false;
  r = EnsurePatient(patient, patientId, added);
  if (r.ok()) r = InsertConsultation(patientId, c, known);
  // Turning a known consultation into a failure skips the commit and leads to the rollback.
  if (r.ok() && known) r.status = FollowUpStatus::kDuplicate;
  if (r.ok()) {
    Reach("commit");
    r = From(db_.Exec("COMMIT"));
  }
  // This also undoes a patient added just before a consultation that failed, and ends a
  // transaction whose COMMIT did not go through.
  if (!r.ok()) db_.Exec("ROLLBACK");
  return r;
}

FollowUpResult FollowUpStore::DeleteConsultation(int64_t id) {
  if (!db_.IsOpen()) return WithStatus(FollowUpStatus::kNotFound);
  DbStatement s;
  // Prepared before the transaction starts, so a failure here needs no rollback.
  FollowUpResult r = From(db_.Prepare("DELETE FROM consultation WHERE id = ?", s));
  if (!r.ok()) return r;
  r = From(db_.Exec("BEGIN IMMEDIATE"));
  if (!r.ok()) return r;
  s.Bind(1, id);
  r = From(s.Run());
  // Deleting an absent id succeeds in SQL with no row changed, so the count is what reveals it.
  // The patient's row stays even when the last consultation goes.
  if (r.ok() && db_.Changes() == 0) r.status = FollowUpStatus::kNotFound;
  if (r.ok()) r = From(db_.Exec("COMMIT"));
  if (!r.ok()) db_.Exec("ROLLBACK");
  return r;
}

FollowUpResult FollowUpStore::ListPatients(std::vector<FollowedPatient>& patients) {
  patients.clear();
  if (!db_.IsOpen()) return {};
  DbStatement s;
  FollowUpResult r = From(
      db_.Prepare("SELECT p.record_name, p.whole_name, p.birth_date, count(*), max(c.taken_at) "
                  "FROM patient p JOIN consultation c ON c.patient_id = p.id "
                  "GROUP BY p.id ORDER BY p.record_name",
                  s));
  if (!r.ok()) return r;
  DbResult step;
  while (s.Step(step)) {
    FollowedPatient p = PatientFromRow(s, 0);
    p.consultations = static_cast<int>(s.Int(3));
    p.lastTakenAt = s.Text(4);
    patients.push_back(std::move(p));
  }
  return From(step);
}

FollowUpResult FollowUpStore::FindPatient(const PatientName& key, FollowedPatient& patient) {
  if (!db_.IsOpen()) return WithStatus(FollowUpStatus::kNotFound);
  DbStatement s;
  FollowUpResult r = From(
      db_.Prepare("SELECT p.record_name, p.whole_name, p.birth_date, count(c.id), max(c.taken_at) "
                  "FROM patient p LEFT JOIN consultation c ON c.patient_id = p.id "
                  "WHERE p.record_name = ? GROUP BY p.id",
                  s));
  if (!r.ok()) return r;
  s.Bind(1, ToDb(KeyText(key)));
  DbResult step;
  if (!s.Step(step)) return step.ok() ? WithStatus(FollowUpStatus::kNotFound) : From(step);
  patient = PatientFromRow(s, 0);
  patient.consultations = static_cast<int>(s.Int(3));
  patient.lastTakenAt = s.Text(4);
  return {};
}

FollowUpResult FollowUpStore::ListConsultations(const PatientName& key,
                                                std::vector<ConsultationLine>& lines) {
  lines.clear();
  // With no file, as with an unknown patient, the list is empty and the result is kOk; FindPatient
  // answers kNotFound in both cases.
  if (!db_.IsOpen()) return {};
  DbStatement s;
  FollowUpResult r = From(
      db_.Prepare("SELECT c.id, c.taken_at, c.given_name, c.posology, c.notes FROM consultation c "
                  "JOIN patient p ON p.id = c.patient_id WHERE p.record_name = ? "
                  "ORDER BY c.taken_at DESC, c.id DESC",
                  s));
  if (!r.ok()) return r;
  s.Bind(1, ToDb(KeyText(key)));
  DbResult step;
  while (s.Step(step)) {
    ConsultationLine line;
    line.id = s.Int(0);
    line.takenAt = s.Text(1);
    line.givenName = FromDb(s.Text(2));
    line.posology = FromDb(s.Text(3));
    const std::string notes = FromDb(s.Text(4));
    // Without a line end, find gives npos and substr takes the whole note.
    line.firstNoteLine = notes.substr(0, notes.find('\n'));
    lines.push_back(std::move(line));
  }
  return From(step);
}

FollowUpResult FollowUpStore::ReadConsultation(const DbStatement& s, Consultation& c) {
  // Starting from a blank consultation keeps values from an earlier use of c out of the result.
  c = Consultation{};
  c.id = s.Int(0);
  KeyFromText(FromDb(s.Text(1)), c.patient);
  c.takenAt = s.Text(2);
  ParseAnswersText(s.Text(3), c.answers);
  c.givenNumber = s.IsNull(4) ? 0 : static_cast<int>(s.Int(4));
  c.givenName = FromDb(s.Text(5));
  c.posology = FromDb(s.Text(6));
  c.notes = FromDb(s.Text(7));
  c.edition = static_cast<int>(s.Int(9));
  // A remedy list that does not parse gives kDamaged without a keptName: the file is not moved and
  // the database stays open.
  if (!ParseShownText(FromDb(s.Text(8)), c.remedies)) return WithStatus(FollowUpStatus::kDamaged);
  return {};
}

FollowUpResult FollowUpStore::GetConsultation(int64_t id, Consultation& c) {
  if (!db_.IsOpen()) return WithStatus(FollowUpStatus::kNotFound);
  DbStatement s;
  FollowUpResult r =
      From(db_.Prepare("SELECT " + std::string(kConsultationColumns) + " WHERE c.id = ?", s));
  if (!r.ok()) return r;
  s.Bind(1, id);
  DbResult step;
  if (!s.Step(step)) return step.ok() ? WithStatus(FollowUpStatus::kNotFound) : From(step);
  return ReadConsultation(s, c);
}

FollowUpResult FollowUpStore::PreviousConsultation(int64_t id, Consultation& c) {
  if (!db_.IsOpen()) return WithStatus(FollowUpStatus::kNotFound);
  DbStatement s;
  FollowUpResult r = From(
      db_.Prepare("SELECT " + std::string(kConsultationColumns) +
                      " JOIN consultation n ON n.id = ? AND n.patient_id = c.patient_id"
                      " WHERE c.taken_at < n.taken_at OR (c.taken_at = n.taken_at AND c.id < n.id)"
                      " ORDER BY c.taken_at DESC, c.id DESC LIMIT 1",
                  s));
  if (!r.ok()) return r;
  s.Bind(1, id);
  DbResult step;
  if (!s.Step(step)) return step.ok() ? WithStatus(FollowUpStatus::kNotFound) : From(step);
  return ReadConsultation(s, c);
}

FollowUpResult FollowUpStore::ExportAll(std::vector<ImportedPatient>& all) {
  all.clear();
  if (!db_.IsOpen()) return {};
  DbStatement patients;
  // No join here, so patients without consultations are exported too, unlike in ListPatients.
  FollowUpResult r = From(db_.Prepare(
      "SELECT id, record_name, whole_name, birth_date FROM patient ORDER BY record_name",
      patients));
  if (!r.ok()) return r;
  DbStatement consultations;
  r = From(db_.Prepare("SELECT " + std::string(kConsultationColumns) +
                           " WHERE c.patient_id = ? ORDER BY c.taken_at, c.id",
                       consultations));
  if (!r.ok()) return r;
  DbResult step;
  while (patients.Step(step)) {
    ImportedPatient p;
    p.patient = PatientFromRow(patients, 1);
    consultations.Bind(1, patients.Int(0));
    DbResult inner;
    while (consultations.Step(inner)) {
      Consultation c;
      r = ReadConsultation(consultations, c);
      // One unreadable consultation ends the export; all then holds just the patients finished
      // before it.
      if (!r.ok()) return r;
      p.consultations.push_back(std::move(c));
    }
    if (!inner.ok()) return From(inner);
    // SQLite does not accept new bindings on a statement that has been stepped and not reset, so
    // this must come before the next patient's id is bound.
    consultations.Reset();
    p.patient.consultations = static_cast<int>(p.consultations.size());
    all.push_back(std::move(p));
  }
  return From(step);
}

FollowUpResult FollowUpStore::Import(const std::vector<ImportedPatient>& all,
                                     ImportCounts& counts) {
  counts = ImportCounts{};
  if (!usable_) return WithStatus(FollowUpStatus::kError);
  if (!db_.IsOpen()) {
    // An empty import creates no file.
    if (all.empty()) return {};
    FollowUpResult created = CreateFile();
    if (!created.ok()) return created;
  }
  FollowUpResult r = From(db_.Exec("BEGIN IMMEDIATE"));
  if (!r.ok()) return r;
  // Counted apart and handed over only after the commit, so a failed import reports zeros and not
  // rows that were rolled back.
  ImportCounts n;
  for (const ImportedPatient& p : all) {
    int64_t id = 0;
    bool added = false;
    r = EnsurePatient(p.patient, id, added);
    if (!r.ok()) break;
    n.patientsAdded += added;
    // Taken by value because InsertConsultation writes the id into it, while the caller's list is
    // const. Of three consultations with one already stored, two count as added and one as known.
    for (Consultation c : p.consultations) {
      bool known = false;
      r = InsertConsultation(id, c, known);
      if (!r.ok()) break;
      (known ? n.consultationsKnown : n.consultationsAdded) += 1;
    }
    // The break above leaves only the inner loop; this one carries the failure out of the outer
    // loop, so no later patient is tried.
    if (!r.ok()) break;
  }
  if (r.ok()) {
    Reach("commit");
    r = From(db_.Exec("COMMIT"));
  }
  if (!r.ok()) {
    // The whole import is one transaction, so a failure at the last consultation also removes the
    // patients and consultations added before it.
    db_.Exec("ROLLBACK");
    return r;
  }
  counts = n;
  return r;
}

}  // namespace lisdor
