#include "records/records_disk.h"

#include <filesystem>
#include <system_error>

#include "platform/dos_result.h"
#include "platform/file_names.h"
#include "platform/record_file.h"
#include "records/dossier_file.h"

namespace lisdor {

namespace {

bool Exists(std::string_view name) {
  std::error_code ec;
  return std::filesystem::exists(ResolveName(name), ec);
}

}  // namespace

int ReadImageFile(std::string_view name, DossierImage& image, size_t recordSize,
                  size_t* bytesRead) {
  if (bytesRead != nullptr) *bytesRead = 0;
  RecordFile file;
  int code = file.Reset(name, recordSize);
  if (code != kDosOk) return code;
  code = file.Read(image.bytes(), 1, bytesRead);
  file.Close();  // nothing was written: closing cannot lose anything
  return code;
}

int WriteImageFile(const DossierImage& image, std::string_view name, unsigned mode) {
  RecordFile file;
  int code = file.Rewrite(name, kImageSize, mode);
  if (code != kDosOk) return code;
  code = file.Write(image.bytes(), 1);
  const int closed = file.Close();
  return code != kDosOk ? code : closed;
}

bool RecordsFileOnDisk() {
  return Exists(kDossiersName);
}

bool HoldsHeader(std::string_view name) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(ResolveName(name), ec);
  return !ec && size >= kImageHeaderSize;
}

int CheckBackup(size_t recordSize) {
  RecordFile file;
  const int code = file.Reset(kDossiersBackup, recordSize);
  if (code == kDosOk) file.Close();
  return code;
}

DiskResult WriteNewFile(const DossierImage& image) {
  // A file left by an earlier run may carry wider permissions: start afresh. A read-only one
  // is the user's and stays, so that creating it fails with 5 as on DOS.
  if (Exists(kDossiersNew) && !IsReadOnly(kDossiersNew)) EraseFile(kDossiersNew);
  RecordFile file;
  int code = file.Rewrite(kDossiersNew, kImageSize, kRecordsFileMode);
  if (code != kDosOk) return {code, FileOp::Create, kDossiersNew};
  code = file.Write(image.bytes(), 1);
  const int closed = file.Close();
  if (code == kDosOk && closed == kDosOk) return {};
  EraseFile(kDossiersNew);
  if (code != kDosOk) return {code, FileOp::Write, kDossiersNew};
  return {closed, FileOp::Close, kDossiersNew};
}

DiskResult ReplaceRecordsFile(bool recordsOnDisk) {
  if (recordsOnDisk) {
    // A failure here leaves the old backup, which the next rename replaces.
    if (Exists(kDossiersBackup) && RenameFile(kDossiersBackup, kDiscardName) == kDosOk) {
      EraseFile(kDiscardName);
    }
    const int code = RenameFile(kDossiersName, kDossiersBackup);
    if (code != kDosOk) {
      EraseFile(kDossiersNew);
      return {code, FileOp::Rename, kDossiersName};
    }
  }
  // Dossiers.Bak and Dossiers.New are both complete until this rename is done.
  const int code = RenameFile(kDossiersNew, kDossiersName);
  if (code != kDosOk) return {code, FileOp::Rename, kDossiersNew};
  return {};
}

DiskResult SetAsideAndReplace(std::string_view damaged, std::string_view keptName) {
  int code = RenameNoReplace(damaged, keptName);
  if (code != kDosOk) {
    EraseFile(kDossiersNew);
    return {code, FileOp::Rename, damaged};
  }
  // The damaged file is kept and Dossiers.New is complete until this rename is done.
  code = RenameFile(kDossiersNew, kDossiersName);
  if (code != kDosOk) return {code, FileOp::Rename, kDossiersNew};
  return {};
}

std::string FreeDamagedName() {
  // Dossiers.Abm, then a counter: a kept file is never written over.
  std::string name(kDamagedName);
  for (int n = 1; Exists(name); ++n) name = "Dossiers.Ab" + std::to_string(n);
  return name;
}

bool NewFileComplete() {
  std::error_code ec;
  const auto size = std::filesystem::file_size(ResolveName(kDossiersNew), ec);
  return !ec && size == kImageSize;
}

bool RecoverInterruptedRewrite() {
  if (HoldsHeader(kDossiersName) || !NewFileComplete()) return false;
  return RenameFile(kDossiersNew, kDossiersName) == kDosOk;
}

}  // namespace lisdor
