#include "records/dossier_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/cp850.h"
#include "platform/dos_result.h"
#include "platform/file_fault.h"
#include "platform/file_names.h"
#include "records/join_records.h"
#include "records/record_edition.h"
#include "records/records_disk.h"
#include "records/records_lock.h"

namespace lisdor {

namespace {

void Show(const RecordHooks& hooks, const RecordMessage& m) {
  if (hooks.report) hooks.report(m);
}

void Notify(const RecordHooks& hooks, bool updating) {
  if (hooks.fileUpdate) hooks.fileUpdate(updating);
}

// Why a records file cannot be opened for writing: a pipe, a device or a folder under its
// name is no protected file.
std::string ReasonRefused(std::string_view fileName) {
  return IsSpecialFile(fileName) ? ReasonNotAFile(fileName) : ReasonFileProtected(fileName);
}

// The message for a failure to create Dossiers.New (start-up rewrite).
RecordMessage CreateFailureMessage(int code) {
  if (code == kDosAccessDenied)
    return CannotManageMessage(ReasonRefused(kDossiersNew), kDossiersName);
  if (code == kDosWriteProtected) return CannotManageMessage(ReasonDiskProtected(), kDossiersName);
  return FileErrorMessage(code, kDossiersName);
}

// The message for a failure to write or close Dossiers.New (start-up rewrite).
RecordMessage WriteFailureMessage(int code) {
  if (code == kDosWriteProtected) return CannotManageMessage(ReasonDiskProtected(), kDossiersName);
  if (code == kDosDiskFull) return CannotManageMessage(ReasonDiskFull(), kDossiersName);
  return FileErrorMessage(code, kDossiersNew);
}

// Checks that an existing backup can give way to the records file; 0 also when there is none.
int CheckBackupAtStart(const RecordHooks& hooks) {
  const int code = CheckBackup(kImageHeaderSize);
  if (code == kDosOk || code == kDosFileNotFound) return kDosOk;
  if (code == kDosAccessDenied) {
    Show(hooks, CannotManageMessage(ReasonRefused(kDossiersBackup), kDossiersName));
  } else if (code == kDosWriteProtected) {
    Show(hooks, CannotManageMessage(ReasonDiskProtected(), kDossiersName));
  } else {
    Show(hooks, FileErrorMessage(code, kDossiersBackup));
  }
  return code;
}

}  // namespace

namespace {

// How many whole slots of kRecordBytes lie in the first `got` bytes, after the header.
int WholeSlots(size_t got) {
  return got < kImageHeaderSize ? 0 : static_cast<int>((got - kImageHeaderSize) / kRecordBytes);
}

// With the count lost, the stored records are those from record 1 on, up to limit, that a
// file of this program can hold: a name of the name set, each above the one before.
int SortedRecordsFromTheStart(const DossierImage& image, int limit) {
  int n = 0;
  while (n < limit && InNameCharSet(image.FirstNameChar(n + 1)) &&
         (n == 0 || std::memcmp(image.Record(n), image.Record(n + 1), kNameBytes) < 0)) {
    ++n;
  }
  return n;
}

}  // namespace

int LoadRecordsImage(const ImageSource& source, DossierImage& image, const RecordHooks& hooks,
                     bool* damaged) {
  if (damaged != nullptr) *damaged = false;
  int code = ReadImageFile(source.fileName, image, kImageHeaderSize);
  switch (code) {
    case kDosOk:
      break;
    case kDosFileNotFound:
    case kDosReadPastEnd:
      InitEmptyImage(image);
      return kDosOk;
    case kDosAccessDenied:
      Show(hooks, CannotManageMessage(ReasonRefused(source.fileName), source.fileName));
      return code;
    default:
      if (source.reportsOpenFailure) Show(hooks, FileErrorMessage(code, source.fileName));
      return code;
  }
  int count = image.Count();
  const bool countLost = count < 0 || count > kMaxRecords;
  if (countLost) {
    if (damaged == nullptr) {
      Show(hooks, InternalErrorMessage());
      return kRecordsInternalError;
    }
    // A count no file of this program holds: the records there may still be whole.
    *damaged = true;
    count = kMaxRecords;
  }
  const std::string_view version = image.Version();
  const bool older = source.upgrades17 && version.substr(0, 3) == "1.7";
  if (version[0] != '2' && !older) {
    Show(hooks, source.unknownOrigin);
    return kRecordsUnknownOrigin;
  }
  size_t got = 0;
  code = ReadImageFile(source.fileName, image, older ? kImage17Size : kImageSize, &got);
  if (code != kDosOk && code != kDosReadPastEnd) {
    Show(hooks, FileErrorMessage(code, source.fileName));
    return code;
  }
  bool workingWhole = true;
  if (code == kDosReadPastEnd && damaged != nullptr) {
    // A file cut short: the records that are whole stay, a cut one is dropped.
    *damaged = true;
    const int slots = WholeSlots(got);
    const int whole = older ? slots : slots - 1;  // the older layout has no working record
    workingWhole = older || slots >= 1;
    count = std::min(count, std::max(whole, 0));
  }
  if (older) {
    // Record n of the older layout sits where slot n - 1 is now.
    for (int n = count; n >= 1; --n) image.CopyRecord(n - 1, n);
  }
  if (countLost) count = SortedRecordsFromTheStart(image, count);
  image.SetCount(static_cast<int16_t>(count));
  if (older || !workingWhole) image.SetFirstNameChar(kWorkingSlot, kEmptyRecordMark);
  if (count > 0 && !InNameCharSet(image.FirstNameChar(count))) {
    Show(hooks, InternalErrorMessage());
    return kRecordsInternalError;
  }
  return kDosOk;
}

DossierFile& TheDossiers() {
  static DossierFile file;
  return file;
}

MmhFile& TheMmh() {
  static MmhFile file;
  return file;
}

RecordHooks& TheRecordHooks() {
  static RecordHooks hooks;
  return hooks;
}

void RebuildLetterIndex(RecordsState& f) {
  if (f.image) f.letters = BuildLetterIndex(*f.image);
}

namespace {

// True when the named file is there with fewer bytes than its header: nothing in it can be
// read, yet it is not empty.
bool ShorterThanItsHeader(std::string_view name) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(ResolveName(name), ec);
  return !ec && size > 0 && size < kImageHeaderSize;
}

// The whole records of a backup that loads without damage, or nullptr.
std::unique_ptr<DossierImage> WholeBackup() {
  if (!HoldsHeader(kDossiersBackup)) return nullptr;
  auto backup = std::make_unique<DossierImage>();
  bool damaged = false;
  const int code = LoadRecordsImage({kDossiersBackup, true, false, {}}, *backup, {}, &damaged);
  if (code != kDosOk || damaged) return nullptr;
  return backup;
}

}  // namespace

int ReadDossierFiles(DossierImage& image, const RecordHooks& hooks, RecordsReading& r) {
  r = RecordsReading{};
  // A rewrite cut off between its renames left a complete Dossiers.New and no records file.
  const bool fromNew = !HoldsHeader(kDossiersName) && NewFileComplete();
  // Without a records file to read, the records come back from the backup beside it rather
  // than starting empty and rotating the empty file over it.
  r.fromBackup = !fromNew && !HoldsHeader(kDossiersName) && HoldsHeader(kDossiersBackup);
  r.source = fromNew ? kDossiersNew : r.fromBackup ? kDossiersBackup : kDossiersName;
  bool damaged = false;
  const int code =
      LoadRecordsImage({r.source, true, true, UnknownOriginMessage()}, image, hooks, &damaged);
  if (code != kDosOk) return code;
  if (damaged) {
    r.damaged = r.source;
    // The backup's records must outlive the damaged file: those it alone holds join the
    // whole ones of the file, so the next rotation loses none of them.
    if (r.source == kDossiersName) {
      if (const auto backup = WholeBackup()) {
        // The backup's answers are taken to the edition of the file they join.
        BringToEdition(*backup, ImageEdition(image));
        r.joinedFromBackup = JoinRecords(image, *backup);
      }
    }
  } else if (!r.fromBackup && ShorterThanItsHeader(kDossiersName)) {
    // A few bytes and no backup: an empty start, but the bytes are kept as any damage is.
    r.damaged = kDossiersName;
  }
  // The backup gives way only in the usual rotation.
  if (!r.fromBackup && r.damaged.empty()) return CheckBackupAtStart(hooks);
  return kDosOk;
}

int OpenDossierFile(DossierFile& f, const RecordHooks& hooks) {
  f.image = std::make_unique<DossierImage>();
  f.recordsAvailable = false;
  f.recordsModified = false;
  f.failedEndWrites = 0;
  f.leftUnwritten = false;
  DossierImage& image = *f.image;

  RecoverInterruptedRewrite();
  RecordsReading reading;
  int code = ReadDossierFiles(image, hooks, reading);
  if (code != kDosOk) return code;
  // Found before an older edition's answers are moved, which reads them as not answered.
  const std::vector<DamagedAnswer> damagedAnswers = DamagedAnswers(image);
  const WithdrawnAnswers withdrawn = BringToCurrentEdition(image);
  // A zero-length file is still there and goes to the backup like any other, unless the
  // records come from the backup, which stays.
  const bool onDisk = !reading.fromBackup && RecordsFileOnDisk();
  image.SetVersion(kFileVersionText);

  const DiskResult written = WriteNewFile(image);
  if (written.code != kDosOk) {
    Show(hooks, written.op == FileOp::Create ? CreateFailureMessage(written.code)
                                             : WriteFailureMessage(written.code));
    return written.code;
  }
  const bool damaged = !reading.damaged.empty();
  const std::string keptName = damaged ? FreeDamagedName() : std::string();
  const DiskResult replaced =
      damaged ? SetAsideAndReplace(reading.damaged, keptName) : ReplaceRecordsFile(onDisk);
  if (replaced.code != kDosOk) {
    Show(hooks, FileErrorMessage(replaced.code, replaced.file));
    return replaced.code;
  }
  if (reading.fromBackup) Show(hooks, RecoveredFromBackupMessage());
  if (damaged) {
    Show(hooks, DamagedFileMessage(reading.damaged, keptName, reading.joinedFromBackup));
  }
  if (withdrawn.answers > 0) Show(hooks, WithdrawnAnswersMessage(withdrawn));
  // Read as not answered; told at each start until the record is stored again.
  if (!damagedAnswers.empty()) {
    const PatientName name = image.Name(damagedAnswers[0].record);
    std::string_view text(name.data(), name.size());
    while (!text.empty() && text.back() == '.') text.remove_suffix(1);
    Show(hooks, DamagedAnswersMessage(text, damagedAnswers[0].symptom,
                                      static_cast<int>(damagedAnswers.size()) - 1));
  }
  RebuildLetterIndex(f);
  f.recordsAvailable = true;
  f.recordsModified = false;
  return kDosOk;
}

int OpenDossierFile() {
  DossierFile& f = TheDossiers();
  // Without the lock, another program may write the records too: whatever kept it from
  // being taken, the records stay unavailable here and no file is touched.
  const int lock = TakeRecordsLock();
  if (lock != kDosOk) {
    f = DossierFile{};
    f.image = std::make_unique<DossierImage>();
    InitEmptyImage(*f.image);
    Show(TheRecordHooks(),
         lock == kRecordsLockHeld
             ? RecordsLockedMessage()
             : LockRefusedMessage(kRecordsLockName, Utf8ToCp850(RecordsLockFault(lock))));
    return lock;
  }
  return OpenDossierFile(f, TheRecordHooks());
}

int FlushDossierFile(DossierFile& f, const RecordHooks& hooks) {
  if (!f.image || !f.recordsAvailable || !f.recordsModified) return kDosOk;
  Notify(hooks, true);
  // Nothing is renamed unless Dossiers.New was written whole and closed.
  DiskResult result = WriteNewFile(*f.image);
  if (result.code == kDosOk) result = ReplaceRecordsFile(RecordsFileOnDisk());
  if (result.code == kDosOk) f.recordsModified = false;
  Notify(hooks, false);
  if (result.code != kDosOk) Show(hooks, WriteFailedMessage(result.code, result.file));
  return result.code;
}

int FlushDossierFile() {
  return FlushDossierFile(TheDossiers(), TheRecordHooks());
}

void FreeDossierFile(DossierFile& f) {
  f.image.reset();
  f.recordsAvailable = false;
}

void FreeDossierFile() {
  FreeDossierFile(TheDossiers());
  ReleaseRecordsLock();
}

}  // namespace lisdor
