#pragma once
// The file steps of the records files: reading an image, moving the backup away, writing
// Dossiers.New whole and putting it in place of Dossiers.Lsr. Each returns the DOS result and
// the step and file that failed; none reports anything.

#include <string_view>

#include "platform/fault_injection.h"
#include "records/dossier_image.h"

namespace lisdor {

struct DiskResult {
  int code = 0;
  FileOp op = FileOp::Open;  // the step that failed
  std::string_view file;     // the file it failed on
};

// Opens the file for reading and writing with the record size and reads one record into the
// start of the image. 0, or 100 for a short read (the rest of the image is left as it was);
// bytesRead (if given) receives what was read.
int ReadImageFile(std::string_view name, DossierImage& image, size_t recordSize,
                  size_t* bytesRead = nullptr);

// Writes the whole image as the named file (created or replaced in place, flushed, closed),
// as a tool building a file from sources does. DOS result code.
int WriteImageFile(const DossierImage& image, std::string_view name, unsigned mode = 0644);

// True when Dossiers.Lsr exists in the current folder.
bool RecordsFileOnDisk();
// True when the named records file holds at least its header (a shorter one reads as a new
// file).
bool HoldsHeader(std::string_view name);

// Opens Dossiers.Bak for reading and writing and closes it again: 0 when it can be replaced,
// 2 when there is none, else the reason it cannot.
int CheckBackup(size_t recordSize);

// Writes the image as Dossiers.New (owner-only), flushed to disk and closed. A partial file
// is erased again; a read-only Dossiers.New already there is kept and gives 5.
DiskResult WriteNewFile(const DossierImage& image);

// Once Dossiers.New is complete: when Dossiers.Lsr is on disk, the old backup is renamed to
// Effacez.moi and erased, and Dossiers.Lsr becomes Dossiers.Bak; then Dossiers.New becomes
// Dossiers.Lsr. A backup is never discarded without a records file to take its place.
DiskResult ReplaceRecordsFile(bool recordsOnDisk);

// Once Dossiers.New is complete: the damaged file (Dossiers.Lsr or Dossiers.Bak) is renamed
// to keptName, never over a file of that name, then Dossiers.New becomes Dossiers.Lsr. The backup
// of a damaged Dossiers.Lsr is left as it is.
DiskResult SetAsideAndReplace(std::string_view damaged, std::string_view keptName);

// The name a damaged records file is kept under: Dossiers.Abm, or when that is taken the
// first free of Dossiers.Ab1, Dossiers.Ab2 and on, without end.
std::string FreeDamagedName();

// True when Dossiers.New holds a whole image.
bool NewFileComplete();

// After a rewrite cut off between its two renames there is no Dossiers.Lsr (or one shorter
// than its header) but a complete Dossiers.New: put it in place. True when it did.
bool RecoverInterruptedRewrite();

}  // namespace lisdor
