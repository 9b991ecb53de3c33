#pragma once
// The printer LPT1: the print spooler "lp", started without a shell, fed through a pipe with
// the text converted from code page 850 to UTF-8.

#include <string_view>

namespace lisdor {

class Printer {
 public:
  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  // Starts the spooler. DOS result code; non-zero when no spooler can be started.
  int Open();
  // Writes code page 850 bytes as they stand (line ends and form feeds included).
  int Write(std::string_view cp850);
  // Closes the pipe and waits for the spooler; non-zero when it failed.
  int Close();

 private:
  int fd_ = -1;
  int pid_ = -1;
};

}  // namespace lisdor
