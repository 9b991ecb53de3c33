/*
 * Compares the codeset name exactly, so only the spellings UTF-8 and utf8 count.
 */
#include "platform/locale_text.h"

#include <langinfo.h>

#include <cstring>

namespace lisdor {

bool Utf8Locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace lisdor
