#include "platform/dos_result.h"

#include <cerrno>

namespace lisdor {

int DosResultFromErrno(int err) {
  switch (err) {
    case 0:
      return kDosOk;
    case ENOENT:
      return kDosFileNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
      return kDosAccessDenied;
    case EROFS:
      return kDosWriteProtected;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // a file-size limit: no more room for this file
      return kDosDiskFull;
    default:
      // Any other failure keeps a code no DOS caller expects, so it is reported as unexpected.
      return err + 150 > 255 ? 255 : err + 150;
  }
}

}  // namespace lisdor
