#include "platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/dos_result.h"
#include "platform/fatal_error.h"
#include "platform/fault_injection.h"
#include "platform/file_names.h"
#include "platform/no_follow_open.h"

namespace lisdor {

TextReader::~TextReader() {
  if (f_ != nullptr) std::fclose(f_);
  std::free(buffer_);
}

int TextReader::Open(std::string_view name) {
  if (int fault = TakeFault(FileOp::Open)) return fault;
  if (f_ != nullptr) {
    std::fclose(f_);
    f_ = nullptr;
  }
  if (!IsPlainName(name)) return kDosAccessDenied;
  std::string resolved = ResolveName(name);
  // Only a regular file: a named pipe or a device under the name would hold the program.
  int fd = -1;
  if (int rc = OpenRegular(resolved, O_RDONLY, fd)) return rc;
  std::FILE* f = fdopen(fd, "rb");
  if (f == nullptr) {
    const int err = errno;
    close(fd);
    return DosResultFromErrno(err);
  }
  f_ = f;
  name_ = resolved;
  return kDosOk;
}

bool TextReader::ReadLine(std::string& line, size_t maxBytes) {
  line.clear();
  if (f_ == nullptr) return false;
  if (int fault = TakeFault(FileOp::Read)) FatalIoError(fault, name_);
  const ssize_t got = getdelim(&buffer_, &capacity_, '\n', f_);
  if (std::ferror(f_)) {
    int code = DosResultFromErrno(errno);
    FatalIoError(code == kDosOk ? kDosReadPastEnd : code, name_);
  }
  if (got <= 0) return false;
  // The line end goes, and a CR just before it or before the end of the file; any other CR
  // is kept. The last line counts even without a line end.
  auto length = static_cast<size_t>(got);
  if (buffer_[length - 1] == '\n') --length;
  if (length > 0 && buffer_[length - 1] == '\r') --length;
  line.assign(buffer_, length < maxBytes ? length : maxBytes);
  return true;
}

int TextReader::Close() {
  if (f_ == nullptr) {
    TakeFault(FileOp::Close);
    return kDosFileNotOpen;
  }
  int result = TakeFault(FileOp::Close);
  if (std::fclose(f_) != 0 && result == kDosOk) result = DosResultFromErrno(errno);
  f_ = nullptr;
  return result;
}

}  // namespace lisdor
