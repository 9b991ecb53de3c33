#pragma once
// One file of the current folder handled in fixed-size records, as the DOS run-time did:
// every operation returns the DOS result code. Does no buffering across calls; a file is
// opened, read or written whole, and closed at once.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lisdor {

class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  ~RecordFile();  // closes a file still open, ignoring the result

  // Opens an existing file for reading and writing (DOS Reset). A file whose owner write bit
  // is off gives 5, also for root. The name is looked up without regard to case.
  int Reset(std::string_view name, size_t recordSize);
  // Opens an existing file for reading only (read-only files open fine).
  int ResetRead(std::string_view name, size_t recordSize);
  // Creates or truncates the file for writing (DOS Rewrite), with the given permission bits
  // for a new file (0644 unless told; the records files use 0600). A symbolic link under the
  // name is replaced by the file, never written through.
  int Rewrite(std::string_view name, size_t recordSize, unsigned mode = 0644);

  // Reads count records into buf. A short read gives 100 and leaves the rest of buf as it was;
  // bytesRead (if given) receives what was read.
  int Read(void* buf, size_t count = 1, size_t* bytesRead = nullptr);
  // Writes count records from buf. A full disk gives 101.
  int Write(const void* buf, size_t count = 1);
  // Closes the file; a written file is flushed to disk (fsync) first.
  int Close();

  // Last-write stamp of the open file (local time, DOS packed form).
  int GetStamp(uint32_t& stamp) const;
  bool IsOpen() const { return fd_ >= 0; }

 private:
  // Gives back a handle still open, ignoring the result (before opening again).
  void Drop();
  // Takes the handle of a file just opened.
  void Adopt(int fd, size_t recordSize, bool written, std::string name);

  int fd_ = -1;
  size_t recordSize_ = 1;
  bool written_ = false;
  std::string name_;
};

// DOS packed date-time of the named file's last write, or 0 when it cannot be opened.
// Looks at the file only, so it never takes an injected fault.
uint32_t FileStamp(std::string_view name);

}  // namespace lisdor
