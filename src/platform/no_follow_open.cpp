#include "platform/no_follow_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos_result.h"

namespace lisdor {

namespace {

// Takes the non-blocking mode off a handle that turned out to be a regular file.
int KeepRegular(int h, int& fd) {
  struct stat st {};
  if (fstat(h, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(h);
    return kDosAccessDenied;
  }
  fcntl(h, F_SETFL, fcntl(h, F_GETFL) & ~O_NONBLOCK);
  fd = h;
  return kDosOk;
}

}  // namespace

int OpenRegular(const std::string& name, int flags, int& fd) {
  fd = -1;
  // Looked at first, so that a device is never opened; the open itself cannot wait on a pipe
  // planted in between, and the handle is checked again.
  struct stat st {};
  if (stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return kDosAccessDenied;
  const int h = open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (h < 0) return DosResultFromErrno(errno);
  return KeepRegular(h, fd);
}

int OpenNoFollow(const std::string& name, int flags, unsigned mode, int& fd) {
  fd = -1;
  const auto m = static_cast<mode_t>(mode);
  // Anything but a file or a link under the name is refused before it is opened.
  struct stat st {};
  if (lstat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    return kDosAccessDenied;
  }
  // Non-blocking, so that a named pipe planted under the name cannot hold the open.
  flags |= O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  int h = open(name.c_str(), flags, m);
  if (h < 0 && errno == ELOOP) {
    // A link stands where the file goes: take the link away and create the file itself. A
    // link planted again in between makes O_EXCL fail rather than follow it.
    if (unlink(name.c_str()) != 0 && errno != ENOENT) return DosResultFromErrno(errno);
    h = open(name.c_str(), flags | O_EXCL, m);
  }
  if (h < 0) return DosResultFromErrno(errno);
  return KeepRegular(h, fd);
}

}  // namespace lisdor
