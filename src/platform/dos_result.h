#pragma once
// DOS input/output result codes, as the record files and their callers use them.

namespace lisdor {

inline constexpr int kDosOk = 0;
inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosAccessDenied = 5;
inline constexpr int kDosWriteProtected = 19;
inline constexpr int kDosReadPastEnd = 100;
inline constexpr int kDosDiskFull = 101;
inline constexpr int kDosFileNotOpen = 103;

// Maps an errno value to the DOS result code (ENOENT 2, EACCES/EPERM 5, EROFS 19, ENOSPC,
// EDQUOT and EFBIG 101; anything else keeps a code above 150 so that it reads as unexpected).
int DosResultFromErrno(int err);

}  // namespace lisdor
