#pragma once
// The printer LPT1: the print spooler "lp", started without a shell, fed through a pipe with
// the text converted from code page 850 to UTF-8. The spooler chooses the destination by its
// own conventions (PRINTER, LPDEST); what it writes on its error output is kept.

#include <string>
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
  // kDosBrokenPipe when the spooler has stopped reading.
  int Write(std::string_view cp850);
  // Closes the pipe and waits for the spooler; non-zero when it failed.
  int Close();

  // True once Open started the spooler (it may have failed since).
  bool Started() const { return started_; }
  // After Close: the first line the spooler wrote on its error output (UTF-8, without its
  // line end), empty when it wrote none.
  const std::string& ErrorLine() const { return errorLine_; }
  // After Close: the job's name as the spooler gave it on its output ("request id is
  // NAME (...)"), empty when it gave none.
  const std::string& JobName() const { return jobName_; }

 private:
  int fd_ = -1;
  int pid_ = -1;
  int errFd_ = -1;  // the spooler's error output, an unnamed temporary file
  int outFd_ = -1;  // its standard output, the same
  bool started_ = false;
  std::string errorLine_;
  std::string jobName_;
};

// The job's name in the first line of the spooler's output ("request id is NAME (1 file(s))"
// gives NAME), or empty.
std::string JobNameOf(const std::string& outputLine);

// The result of a write to a spooler that has stopped reading.
inline constexpr int kDosBrokenPipe = 161;

}  // namespace lisdor
