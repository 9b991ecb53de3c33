#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/clock.h"
#include "platform/dos_result.h"
#include "platform/dos_time.h"
#include "platform/fault_injection.h"
#include "platform/file_names.h"
#include "platform/no_follow_open.h"

namespace lisdor {
namespace {

uint32_t StampOf(const struct stat& st) {
  DateTime t;
  if (!LocalDateTime(st.st_mtime, t)) return 0;
  return PackDosStamp(t);
}

// A name the file operations accept and its spelling in the current folder, or 5.
int Resolve(std::string_view name, std::string& resolved) {
  if (!IsPlainName(name)) return kDosAccessDenied;
  resolved = ResolveName(name);
  return kDosOk;
}

// Flushes the written data to disk, so that nothing is renamed over a good file before its
// replacement is really there.
int SyncHandle(int fd) {
  if (int fault = TakeFault(FileOp::Sync)) return fault;
  return fsync(fd) == 0 ? kDosOk : DosResultFromErrno(errno);
}

// Gives the handle back, flushing written data first; the result is the first failure.
int CloseHandle(int fd, bool written) {
  int result = written ? SyncHandle(fd) : kDosOk;
  if (close(fd) != 0 && result == kDosOk && errno != EINTR) result = DosResultFromErrno(errno);
  return result;
}

}  // namespace

RecordFile::~RecordFile() {
  Drop();
}

void RecordFile::Drop() {
  if (fd_ >= 0) CloseHandle(fd_, written_);
  fd_ = -1;
  written_ = false;
}

void RecordFile::Adopt(int fd, size_t recordSize, bool written, std::string name) {
  fd_ = fd;
  recordSize_ = recordSize == 0 ? 1 : recordSize;
  written_ = written;
  name_ = std::move(name);
}

int RecordFile::Reset(std::string_view name, size_t recordSize) {
  if (int fault = TakeFault(FileOp::Open)) return fault;
  Drop();
  std::string resolved;
  if (int rc = Resolve(name, resolved)) return rc;
  struct stat st {};
  if (stat(resolved.c_str(), &st) != 0) return DosResultFromErrno(errno);
  // The owner write bit stands for the DOS read-only attribute, whoever runs the program.
  if (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0) return kDosAccessDenied;
  int fd = -1;
  if (int rc = OpenRegular(resolved, O_RDWR, fd)) return rc;
  Adopt(fd, recordSize, false, std::move(resolved));
  return kDosOk;
}

int RecordFile::ResetRead(std::string_view name, size_t recordSize) {
  if (int fault = TakeFault(FileOp::Open)) return fault;
  Drop();
  std::string resolved;
  if (int rc = Resolve(name, resolved)) return rc;
  int fd = -1;
  if (int rc = OpenRegular(resolved, O_RDONLY, fd)) return rc;
  Adopt(fd, recordSize, false, std::move(resolved));
  return kDosOk;
}

int RecordFile::Rewrite(std::string_view name, size_t recordSize, unsigned mode) {
  if (int fault = TakeFault(FileOp::Create)) return fault;
  Drop();
  std::string resolved;
  if (int rc = Resolve(name, resolved)) return rc;
  // A read-only file is not overwritten, as on DOS, even when root could. A link under the
  // name is not looked through: it is replaced by the file.
  struct stat st {};
  if (lstat(resolved.c_str(), &st) == 0 &&
      (!(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) ||
       (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0))) {
    return kDosAccessDenied;
  }
  int fd = -1;
  if (int rc = OpenNoFollow(resolved, O_RDWR | O_TRUNC, mode, fd)) return rc;
  Adopt(fd, recordSize, true, std::move(resolved));  // the truncation must reach the disk
  return kDosOk;
}

int RecordFile::Read(void* buf, size_t count, size_t* bytesRead) {
  if (bytesRead != nullptr) *bytesRead = 0;
  if (int fault = TakeFault(FileOp::Read)) return fault;
  if (fd_ < 0) return kDosFileNotOpen;
  const size_t wanted = count * recordSize_;
  auto* out = static_cast<char*>(buf);
  size_t got = 0;
  while (got < wanted) {
    ssize_t n = read(fd_, out + got, wanted - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (bytesRead != nullptr) *bytesRead = got;
      return DosResultFromErrno(errno);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (bytesRead != nullptr) *bytesRead = got;
  return got < wanted ? kDosReadPastEnd : kDosOk;
}

int RecordFile::Write(const void* buf, size_t count) {
  if (int fault = TakeFault(FileOp::Write)) return fault;
  if (fd_ < 0) return kDosFileNotOpen;
  const size_t wanted = count * recordSize_;
  const auto* in = static_cast<const char*>(buf);
  size_t done = 0;
  written_ = true;
  while (done < wanted) {
    ssize_t n = write(fd_, in + done, wanted - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return DosResultFromErrno(errno);
    }
    // A write that stores nothing means the disk has no room left.
    if (n == 0) return kDosDiskFull;
    done += static_cast<size_t>(n);
  }
  return kDosOk;
}

int RecordFile::Close() {
  if (fd_ < 0) {
    TakeFault(FileOp::Close);
    return kDosFileNotOpen;
  }
  // Even a failed close gives the handle back, as DOS did.
  const int fault = TakeFault(FileOp::Close);
  const int result = CloseHandle(fd_, written_ && fault == kDosOk);
  fd_ = -1;
  written_ = false;
  return fault != kDosOk ? fault : result;
}

int RecordFile::GetStamp(uint32_t& stamp) const {
  if (fd_ < 0) return kDosFileNotOpen;
  struct stat st {};
  if (fstat(fd_, &st) != 0) return DosResultFromErrno(errno);
  stamp = StampOf(st);
  return kDosOk;
}

uint32_t FileStamp(std::string_view name) {
  if (!IsPlainName(name)) return 0;
  struct stat st {};
  if (stat(ResolveName(name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return 0;
  return StampOf(st);
}

}  // namespace lisdor
