/*
 * Loads the remedy file through the shared records loader and serves its records from memory. The
 * remedies count as available only after loading and indexing have both finished, and lookups test
 * that flag as well as the pointer.
 */
#include "records/mmh_file.h"

#include "platform/dos_result.h"
#include "platform/record_file.h"
#include "records/record_ops.h"

namespace lisdor {

int OpenMmhFile(MmhFile& f, const RecordHooks& hooks) {
  f.image = std::make_unique<DossierImage>();
  f.recordsAvailable = false;
  f.recordsModified = false;
  // No 1.7 layout, and an unexpected result of the first open stops without a message.
  const int code =
      LoadRecordsImage({kMmhName, false, false, MmhUnknownOriginMessage()}, *f.image, hooks);
  // A failed load leaves the image allocated but unavailable, so a non-null image does not prove
  // that its contents are usable.
  if (code != kDosOk) return code;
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
  // The flag guards against an image whose load failed; n < 1 also keeps the working record out of
  // reach.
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
