#include "platform/text_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/dos_result.h"
#include "platform/fatal_error.h"
#include "platform/fault_injection.h"
#include "platform/file_names.h"

namespace lisdor {

TextReader::~TextReader() {
  if (f_ != nullptr) std::fclose(f_);
}

int TextReader::Open(std::string_view name) {
  if (int fault = TakeFault(FileOp::Open)) return fault;
  if (f_ != nullptr) {
    std::fclose(f_);
    f_ = nullptr;
  }
  if (!IsPlainName(name)) return kDosAccessDenied;
  std::string resolved = ResolveName(name);
  std::FILE* f = std::fopen(resolved.c_str(), "rbe");
  if (f == nullptr) return DosResultFromErrno(errno);
  struct stat st {};
  if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
    std::fclose(f);
    return kDosAccessDenied;
  }
  f_ = f;
  name_ = resolved;
  return kDosOk;
}

bool TextReader::ReadLine(std::string& line, size_t maxBytes) {
  line.clear();
  if (f_ == nullptr) return false;
  if (int fault = TakeFault(FileOp::Read)) FatalIoError(fault, name_);
  bool gotAny = false;
  bool pendingCr = false;  // a CR is kept only when something other than LF follows
  auto keep = [&](char c) {
    if (line.size() < maxBytes) line += c;
  };
  for (;;) {
    int c = getc_unlocked(f_);
    if (c == EOF) break;
    gotAny = true;
    if (c == '\n') {
      return true;
    }
    if (pendingCr) {
      keep('\r');
      pendingCr = false;
    }
    if (c == '\r') {
      pendingCr = true;
    } else {
      keep(static_cast<char>(c));
    }
  }
  if (std::ferror(f_)) {
    int code = DosResultFromErrno(errno);
    FatalIoError(code == kDosOk ? kDosReadPastEnd : code, name_);
  }
  // The last line counts even without a line end; a CR just before the end is dropped.
  return gotAny;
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
