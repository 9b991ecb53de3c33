#include "records/mmh_file.h"

#include "platform/dos_result.h"
#include "platform/record_file.h"
#include "records/record_ops.h"
#include "records/records_disk.h"

namespace lisdor {

namespace {

void Show(const RecordHooks& hooks, const RecordMessage& m) {
  if (hooks.report) hooks.report(m);
}

}  // namespace

int OpenMmhFile(MmhFile& f, const RecordHooks& hooks) {
  f.image = std::make_unique<DossierImage>();
  f.recordsAvailable = false;
  f.recordsModified = false;
  DossierImage& image = *f.image;

  int code = ReadImageFile(kMmhName, image, kImageHeaderSize);
  if (code == kDosFileNotFound || code == kDosReadPastEnd) {
    InitEmptyImage(image);
    RebuildLetterIndex(f);
    f.recordsAvailable = true;
    return kDosOk;
  }
  if (code == kDosAccessDenied) {
    Show(hooks, CannotManageMessage(ReasonFileProtected(kMmhName), kMmhName));
    return code;
  }
  if (code != kDosOk) return code;

  const int count = image.Count();
  if (count < 0 || count > kMaxRecords) {
    Show(hooks, InternalErrorMessage());
    return kRecordsInternalError;
  }
  if (image.Version()[0] != '2') {
    Show(hooks, MmhUnknownOriginMessage());
    return kRecordsUnknownOrigin;
  }
  code = ReadImageFile(kMmhName, image, kImageSize);
  if (code != kDosOk && code != kDosReadPastEnd) {
    Show(hooks, FileErrorMessage(code, kMmhName));
    return code;
  }
  if (count > 0 && !InNameCharSet(image.FirstNameChar(count))) {
    Show(hooks, InternalErrorMessage());
    return kRecordsInternalError;
  }
  RebuildLetterIndex(f);
  f.recordsAvailable = true;
  return kDosOk;
}

int OpenMmhFile() {
  return OpenMmhFile(TheMmh(), TheRecordHooks());
}

void FreeMmhFile(MmhFile& f) {
  f.image.reset();
  f.recordsAvailable = false;
}

void FreeMmhFile() {
  FreeMmhFile(TheMmh());
}

uint32_t MmhFileStamp() {
  return FileStamp(kMmhName);
}

void GetMmhRecord(const MmhFile& f, int n, PatientName& name, CaseProfile& answers) {
  if (!f.image || !f.recordsAvailable || n < 1 || n > f.Count()) {
    name = EmptyPatientName();
    answers = CaseProfile();
    return;
  }
  name = f.image->Name(n);
  answers = f.image->Answers(n);
}

void GetMmhRecord(int n, PatientName& name, CaseProfile& answers) {
  GetMmhRecord(TheMmh(), n, name, answers);
}

bool RestoreMmhWorking(PatientName& name, CaseProfile& answers, int16_t& position) {
  return RestoreWorkingCase(TheMmh(), name, answers, position);
}

}  // namespace lisdor
