/*
 * Guards the ends of a command: standard input or a named file is read whole before the work, and
 * standard output is flushed and closed after it. FinishOutput must come last, since nothing can
 * be printed to stdout once it is closed.
 */
#include "tool/tool_streams.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/printable_text.h"
#include "tool/start_folder.h"

namespace lisdor::tool {

void IgnoreWriteSignals() {
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

std::string ErrnoText(int err) {
  switch (err) {
    case ENOSPC:
      return "le disque est plein";
    case EFBIG:
      return "la taille de fichier permise est dépassée";
    case EPIPE:
      return "la sortie a été fermée";
    case EISDIR:
      return "c'est un dossier";
    case EACCES:
    case EPERM:
      return "l'accès est refusé";
    case EIO:
      return "erreur d'entrée-sortie";
    default:
      return "erreur " + std::to_string(err);
  }
}

int FinishOutput(int status) {
  // Cleared so that a value left by an earlier call is not taken for the reason of this flush.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  int err = errno;
  // The stream's error mark stays set after a failed write, so an early failure is caught even
  // when this flush succeeds.
  const bool written = flushed && !std::ferror(stdout);
  if (!written && err == 0) {
    // A write failed earlier and its reason is gone (the failing fwrite's errno was not kept):
    // the output is broken already, so one more byte may be tried to learn why.
    if (write(STDOUT_FILENO, "\n", 1) < 0) err = errno;
  }
  errno = 0;
  const bool closed = std::fclose(stdout) == 0;
  // The first reason found is kept; that of the close serves only when there was none.
  if (err == 0) err = errno;
  if (written && closed) return status;
  std::string why = err != 0 ? " : " + ErrnoText(err) : "";
  std::fprintf(stderr, "lisdor-tool : la sortie ne peut pas être écrite%s.\n", why.c_str());
  // A command that already failed keeps its own status; only 0 becomes 1.
  return status != 0 ? status : 1;
}

std::string StdinFault() {
  struct stat st {};
  if (fstat(STDIN_FILENO, &st) != 0) return "l'entrée standard est fermée";
  if (S_ISDIR(st.st_mode)) return "l'entrée standard est un dossier";
  return "";
}

bool StdinReadFailed() {
  return std::ferror(stdin) != 0;
}

bool ReadWholeInput(const std::string& name, const std::string& who, std::string& text) {
  if (name == "-") {
    if (const std::string fault = StdinFault(); !fault.empty()) {
      std::fprintf(stderr, "%s : %s : rien ne peut y être lu.\n", who.c_str(), fault.c_str());
      return false;
    }
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    // Reading through the buffer iterators does not set the state of cin, hence the look at stdin
    // beneath it.
    if (StdinReadFailed() || std::cin.bad()) {
      std::fprintf(stderr, "%s : l'entrée standard ne peut pas être lue.\n", who.c_str());
      return false;
    }
    return true;
  }
  std::ifstream in(InStartFolder(name), std::ios::binary);
  std::ostringstream all;
  if (in) all << in.rdbuf();
  // An empty file marks the failure on all, not on in, so it gives an empty text and true.
  if (!in || in.bad()) {
    std::fprintf(stderr, "%s : %s ne peut pas être lu.\n", who.c_str(), QuotedInput(name).c_str());
    return false;
  }
  text = all.str();
  return true;
}

}  // namespace lisdor::tool
