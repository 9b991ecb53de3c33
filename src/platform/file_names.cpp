/*
 * Turns a requested name into the spelling that a scan of the folder finds, and passes that
 * spelling to the system call. Renaming and erasing keep one order: take an injected fault, refuse
 * a name that is not plain, resolve, act, then turn errno into a DOS result code. Both renames end
 * by flushing the folder.
 */
#include "platform/file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/dos_result.h"
#include "platform/fault_injection.h"

namespace lisdor {
namespace {

char AsciiLower(char c) {
  // Bytes outside A-Z pass unchanged, so accented letters must match exactly.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// Flushes the current folder's entries so that a rename survives a crash.
void SyncCurrentFolder() {
  int fd = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename is already done by now, so a failure here does not change its result.
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

bool IsPlainName(std::string_view name) {
  // c_str() would end at an embedded NUL and name a different file.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string ResolveName(std::string_view name) {
  return ResolveNameIn(".", name);
}

std::string ResolveNameIn(const std::string& folder, std::string_view name) {
  std::string found(name);
  if (!IsPlainName(name)) return found;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return found;
  bool matched = false;
  while (dirent* e = readdir(dir)) {
    std::string_view entry(e->d_name);
    if (entry == name) {
      // The exact spelling wins over any other entry that differs only in case.
      found = entry;
      break;
    }
    // The scan goes on after this match, since the exact spelling may still come; among several
    // case variants the first one read is kept.
    if (!matched && EqualIgnoringCase(entry, name)) {
      found = entry;
      matched = true;
    }
  }
  closedir(dir);
  return found;
}

int RenameFile(std::string_view old_name, std::string_view new_name) {
  if (int fault = TakeFault(FileOp::Rename)) return fault;
  if (!IsPlainName(old_name) || !IsPlainName(new_name)) return kDosAccessDenied;
  const std::string from = ResolveName(old_name);
  // If DATA.DAT exists, renaming to data.dat replaces it and keeps the spelling DATA.DAT.
  const std::string to = ResolveName(new_name);
  if (std::rename(from.c_str(), to.c_str()) != 0) return DosResultFromErrno(errno);
  SyncCurrentFolder();
  return kDosOk;
}

int RenameNoReplace(std::string_view old_name, std::string_view new_name) {
  if (int fault = TakeFault(FileOp::Rename)) return fault;
  if (!IsPlainName(old_name) || !IsPlainName(new_name)) return kDosAccessDenied;
  const std::string from = ResolveName(old_name);
  // Resolving the target makes an entry that differs only in case count as existing, so it blocks
  // the rename too.
  const std::string to = ResolveName(new_name);
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL && errno != ENOSYS) {
      return errno == EEXIST ? kDosAccessDenied : DosResultFromErrno(errno);
    }
    // A file system without the flag: a second link fails just as well on an existing name.
    if (link(from.c_str(), to.c_str()) != 0) {
      return errno == EEXIST ? kDosAccessDenied : DosResultFromErrno(errno);
    }
    // Until this call both names lead to the same file.
    unlink(from.c_str());
  }
  SyncCurrentFolder();
  return kDosOk;
}

int EraseFile(std::string_view name) {
  if (int fault = TakeFault(FileOp::Erase)) return fault;
  if (!IsPlainName(name)) return kDosAccessDenied;
  const std::string resolved = ResolveName(name);
  if (unlink(resolved.c_str()) != 0) return DosResultFromErrno(errno);
  return kDosOk;
}

bool IsReadOnly(std::string_view name) {
  if (!IsPlainName(name)) return false;
  struct stat st {};
  if (stat(ResolveName(name).c_str(), &st) != 0) return false;
  // Tests the mode bit rather than real access, so root gets the same answer as the owner.
  return (st.st_mode & S_IWUSR) == 0;
}

}  // namespace lisdor
