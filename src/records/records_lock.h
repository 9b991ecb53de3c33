#pragma once
// One program at a time owns the records of a folder: an advisory lock on Dossiers.Lck,
// taken at start-up and held until the end. The kernel releases it when the process ends,
// however it ends, so no stale lock can be left behind.

#include <string>
#include <string_view>

#include "platform/file_lock.h"

namespace lisdor {

inline constexpr std::string_view kRecordsLockName = "Dossiers.Lck";
// Result of TakeRecordsLock beside the DOS codes: another process holds the records.
inline constexpr int kRecordsLockHeld = kFileLockHeld;

// Takes the records lock of the current folder, held until ReleaseRecordsLock or the end of
// the process. Returns 0 when taken, kRecordsLockHeld when another process holds it, or the
// DOS result code of a failure to open the lock file.
int TakeRecordsLock();
void ReleaseRecordsLock();
// Why the records lock could not be taken, for a result of TakeRecordsLock other than 0 and
// kRecordsLockHeld: French words (UTF-8) naming what stands under the lock file's name.
std::string RecordsLockFault(int code);

}  // namespace lisdor
