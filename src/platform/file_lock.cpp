#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_result.h"
#include "platform/file_names.h"
#include "platform/no_follow_open.h"

namespace lisdor {

int FileLock::Take(std::string_view name, unsigned mode) {
  Release();
  if (!IsPlainName(name)) return kDosAccessDenied;
  int fd = -1;
  // Read access is enough to lock, so a lock file made read-only still serves.
  if (int rc = OpenNoFollow(ResolveName(name), O_RDONLY, mode, fd)) return rc;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    close(fd);
    return err == EWOULDBLOCK ? kFileLockHeld : DosResultFromErrno(err);
  }
  fd_ = fd;
  return kDosOk;
}

void FileLock::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace lisdor
