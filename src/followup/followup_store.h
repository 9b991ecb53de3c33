#pragma once
// The follow-up file Suivi.db of the working folder: patients and their consultations over
// time, in an embedded database. Opened once by the program that holds the records lock (and
// for reading by the tool); created owner-only at the first consultation, never through a
// link; each change one transaction, fully synchronised, so that a kill leaves a
// consultation whole or absent. Does no input and no drawing: every call returns a result
// that followup_messages.h turns into words.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "followup/consultation.h"
#include "followup/sqlite_db.h"

namespace lisdor {

inline constexpr std::string_view kFollowUpName = "Suivi.db";
// Follow-up data is health data: only its owner reads it.
inline constexpr unsigned kFollowUpFileMode = 0600;

enum class FollowUpStatus {
  kOk,
  kNewer,      // the file is of a newer version: refused and left untouched
  kOlder,      // to a reader, a file of an older version: the owner brings it up to date
  kDamaged,    // the file failed its check at opening and was kept aside (keptName)
  kLink,       // a link or something else than a file stands under the name
  kFull,       // the disk is full or the file reached its size limit
  kBusy,       // another program holds the file
  kReadOnly,   // the file or the folder cannot be written
  kDuplicate,  // a consultation of that patient at that second exists
  kNotFound,
  kError,
};

struct FollowUpResult {
  FollowUpStatus status = FollowUpStatus::kOk;
  int systemErrno = 0;
  int version = 0;       // kNewer, kOlder: the file's version
  std::string keptName;  // kDamaged: where the damaged file is kept
  std::string detail;    // the library's words, for the tool's messages
  bool ok() const { return status == FollowUpStatus::kOk; }
};

inline FollowUpResult WithStatus(FollowUpStatus status) {
  FollowUpResult r;
  r.status = status;
  return r;
}

// A patient and consultations to bring in from an export.
struct ImportedPatient {
  FollowedPatient patient;
  std::vector<Consultation> consultations;
};

struct ImportCounts {
  int patientsAdded = 0;
  int consultationsAdded = 0;
  int consultationsKnown = 0;  // already there (same patient, same second)
};

class FollowUpStore {
 public:
  // How the store is opened: by the program that owns the records (migrates, keeps a damaged
  // file aside, writes), or to read only (the tool beside a running program).
  enum class Mode { kOwner, kReader };

  // Opens Suivi.db of the current folder when there is one: checks it (quick_check), refuses
  // a newer version, and as owner migrates an older one and keeps a damaged one aside under a
  // name nothing overwrites, the store then going on as if there were no file. No file is
  // not an error: the first consultation creates it.
  FollowUpResult Open(Mode mode = Mode::kOwner);
  void Close();
  // True when the file is open (or can be created at the first consultation).
  bool Usable() const { return usable_; }

  // Stores a consultation of the patient (created, or its whole name and birth date kept
  // as stored), with its shown remedies, in one transaction. c.id receives its number.
  FollowUpResult AddConsultation(const FollowedPatient& patient, Consultation& c);
  // Deletes one consultation with its shown remedies.
  FollowUpResult DeleteConsultation(int64_t id);

  // Every patient with at least one consultation, by key, with their count and last date.
  FollowUpResult ListPatients(std::vector<FollowedPatient>& patients);
  // The patient of that key; kNotFound when there is none.
  FollowUpResult FindPatient(const PatientName& key, FollowedPatient& patient);
  // The consultations of a patient, newest first.
  FollowUpResult ListConsultations(const PatientName& key, std::vector<ConsultationLine>& lines);
  FollowUpResult GetConsultation(int64_t id, Consultation& c);
  // The consultation of the same patient just before consultation id; kNotFound when it is
  // the first.
  FollowUpResult PreviousConsultation(int64_t id, Consultation& c);
  // Every patient with every consultation, oldest first, for the export.
  FollowUpResult ExportAll(std::vector<ImportedPatient>& all);
  // Stores an export in one transaction: nothing is written when any step fails. A
  // consultation of the same patient at the same second is already there and is passed over.
  FollowUpResult Import(const std::vector<ImportedPatient>& all, ImportCounts& counts);

  // Called inside each write transaction at its named steps; tests plant a kill there.
  static void SetTestPoint(std::function<void(std::string_view step)> point);

 private:
  FollowUpResult CreateFile();
  FollowUpResult SetAside(FollowUpResult why);
  FollowUpResult Prepared(DbResult r);
  FollowUpResult EnsurePatient(const FollowedPatient& patient, int64_t& id, bool& added);
  FollowUpResult InsertConsultation(int64_t patientId, Consultation& c, bool& known);
  static FollowUpResult ReadConsultation(const DbStatement& s, Consultation& c);

  Database db_;
  std::string path_;
  bool usable_ = false;
  bool readOnly_ = false;
};

// The program's follow-up store.
FollowUpStore& TheFollowUp();

}  // namespace lisdor
