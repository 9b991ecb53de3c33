#pragma once
// An advisory lock on a file of the current folder, held on an open handle: the kernel
// releases it when the handle is closed or the process ends, so a crash leaves no lock
// behind. The file's existence means nothing; only the lock on it does.

#include <string_view>

namespace lisdor {

// Result of FileLock::Take when another handle (another process) holds the lock; not a DOS
// code.
inline constexpr int kFileLockHeld = -3;

class FileLock {
 public:
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { Release(); }

  // Opens the named file (created with mode if absent, never through a link) and locks it
  // without waiting. A lock held already by this object is given back first. 0 when taken,
  // kFileLockHeld when another holds it, else the DOS result code of the failure.
  int Take(std::string_view name, unsigned mode);
  // Gives the lock and its handle back.
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace lisdor
