#include "records/dossier_file.h"

#include "platform/dos_result.h"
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

// The message for a failure to create Dossiers.New (start-up rewrite).
RecordMessage CreateFailureMessage(int code) {
  if (code == kDosAccessDenied)
    return CannotManageMessage(ReasonFileProtected(kDossiersNew), kDossiersName);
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
    Show(hooks, CannotManageMessage(ReasonFileProtected(kDossiersBackup), kDossiersName));
  } else if (code == kDosWriteProtected) {
    Show(hooks, CannotManageMessage(ReasonDiskProtected(), kDossiersName));
  } else {
    Show(hooks, FileErrorMessage(code, kDossiersBackup));
  }
  return code;
}

}  // namespace

int LoadRecordsImage(const ImageSource& source, DossierImage& image, const RecordHooks& hooks) {
  int code = ReadImageFile(source.fileName, image, kImageHeaderSize);
  switch (code) {
    case kDosOk:
      break;
    case kDosFileNotFound:
    case kDosReadPastEnd:
      InitEmptyImage(image);
      return kDosOk;
    case kDosAccessDenied:
      Show(hooks, CannotManageMessage(ReasonFileProtected(source.fileName), source.fileName));
      return code;
    default:
      if (source.reportsOpenFailure) Show(hooks, FileErrorMessage(code, source.fileName));
      return code;
  }
  const int count = image.Count();
  if (count < 0 || count > kMaxRecords) {
    Show(hooks, InternalErrorMessage());
    return kRecordsInternalError;
  }
  const std::string_view version = image.Version();
  if (version[0] == '2') {
    code = ReadImageFile(source.fileName, image, kImageSize);
  } else if (source.upgrades17 && version.substr(0, 3) == "1.7") {
    code = ReadImageFile(source.fileName, image, kImage17Size);
    // Record n of the older layout sits where slot n - 1 is now.
    for (int n = count; n >= 1; --n) image.CopyRecord(n - 1, n);
    image.SetFirstNameChar(kWorkingSlot, kEmptyRecordMark);
  } else {
    Show(hooks, source.unknownOrigin);
    return kRecordsUnknownOrigin;
  }
  if (code != kDosOk && code != kDosReadPastEnd) {
    Show(hooks, FileErrorMessage(code, source.fileName));
    return code;
  }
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

void ReportFileError(int code, std::string_view fileName, const MessageSink& report) {
  if (report) report(FileErrorMessage(code, fileName));
}

void RebuildLetterIndex(RecordsState& f) {
  if (f.image) f.letters = BuildLetterIndex(*f.image);
}

int OpenDossierFile(DossierFile& f, const RecordHooks& hooks) {
  f.image = std::make_unique<DossierImage>();
  f.recordsAvailable = false;
  f.recordsModified = false;
  DossierImage& image = *f.image;

  RecoverInterruptedRewrite();
  int code = LoadRecordsImage({kDossiersName, true, true, UnknownOriginMessage()}, image, hooks);
  if (code != kDosOk) return code;
  // A zero-length file is still there and goes to the backup like any other.
  const bool onDisk = RecordsFileOnDisk();

  code = CheckBackupAtStart(hooks);
  if (code != kDosOk) return code;
  image.SetVersion(kFileVersionText);

  const DiskResult written = WriteNewFile(image);
  if (written.code != kDosOk) {
    Show(hooks, written.op == FileOp::Create ? CreateFailureMessage(written.code)
                                             : WriteFailureMessage(written.code));
    return written.code;
  }
  const DiskResult replaced = ReplaceRecordsFile(onDisk);
  if (replaced.code != kDosOk) {
    Show(hooks, FileErrorMessage(replaced.code, replaced.file));
    return replaced.code;
  }
  RebuildLetterIndex(f);
  f.recordsAvailable = true;
  f.recordsModified = false;
  return kDosOk;
}

int OpenDossierFile() {
  DossierFile& f = TheDossiers();
  // A lock file that cannot even be opened means a folder where nothing can be created:
  // opening the records then fails with its own message.
  if (TakeRecordsLock() == kRecordsLockHeld) {
    f.image = std::make_unique<DossierImage>();
    InitEmptyImage(*f.image);
    f.recordsAvailable = false;
    f.recordsModified = false;
    Show(TheRecordHooks(), RecordsLockedMessage());
    return kRecordsLockHeld;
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
  if (result.code != kDosOk) ReportFileError(result.code, result.file, hooks.report);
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
