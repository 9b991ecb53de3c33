/*
 * Looks at the entry itself when called, so its present type decides before the result code does.
 */
#include "platform/file_fault.h"

#include <sys/stat.h>

#include "platform/dos_result.h"
#include "platform/file_names.h"

namespace lisdor {

bool IsSpecialFile(std::string_view name) {
  if (!IsPlainName(name)) return false;
  struct stat st {};
  // stat follows links, so a link to a folder counts as special, while a dangling link gives
  // false.
  return stat(ResolveName(name).c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::string FileFaultReason(std::string_view name, int code) {
  struct stat st {};
  // When stat fails, nothing is known of the type and the code alone picks the words.
  if (IsPlainName(name) && stat(ResolveName(name).c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return "c'est un dossier";
    if (!S_ISREG(st.st_mode)) return "ce n'est pas un fichier ordinaire";
  }
  switch (code) {
    case kDosFileNotFound:
      return "il est introuvable";
    case kDosAccessDenied:
      return "l'accès en est refusé";
    case kDosWriteProtected:
      return "le disque est protégé en écriture";
    case kDosDiskFull:
      return "le disque est plein";
    default:
      return "erreur " + std::to_string(code);
  }
}

}  // namespace lisdor
