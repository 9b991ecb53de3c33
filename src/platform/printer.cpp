#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp850.h"
#include "platform/dos_result.h"

extern char** environ;

namespace lisdor {
namespace {

// The code for a spooler that cannot be started or that failed.
constexpr int kPrinterFailed = 160;

// A spooler that ends early must give a write error, not end the program.
void IgnoreBrokenPipes() {
  static const bool once = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
  }();
  (void)once;
}

// An unnamed temporary file for an output of the spooler: a file, not a pipe, so that a
// spooler writing much there never blocks while the program waits for it.
int OpenCaptureFile() {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/lisdor-lp-XXXXXX";
  const int fd = mkostemp(path.data(), O_CLOEXEC);
  if (fd >= 0) unlink(path.c_str());
  return fd;
}

// Directs the spooler's stream to the capture file, or to /dev/null without one.
void AddCapture(posix_spawn_file_actions_t& actions, int captureFd, int stream) {
  if (captureFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, captureFd, stream);
  } else {
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
  }
}

// The first line written to a capture file (without its line end), and the file closed.
std::string TakeFirstLine(int& fd) {
  if (fd < 0) return {};
  std::string text;
  char buf[512];
  ssize_t n;
  // The first line is enough; it is read from the start of the file.
  off_t at = 0;
  while (text.find('\n') == std::string::npos && text.size() < 4096 &&
         (n = pread(fd, buf, sizeof buf, at)) > 0) {
    text.append(buf, static_cast<size_t>(n));
    at += n;
  }
  close(fd);
  fd = -1;
  text = text.substr(0, text.find('\n'));
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

void CloseCapture(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

std::string JobNameOf(const std::string& outputLine) {
  constexpr std::string_view kLead = "request id is ";
  const size_t at = outputLine.find(kLead);
  if (at == std::string::npos) return {};
  const size_t from = at + kLead.size();
  const size_t to = outputLine.find(' ', from);
  return outputLine.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

Printer::~Printer() {
  if (fd_ >= 0 || pid_ > 0) Close();
}

int Printer::Open() {
  if (fd_ >= 0) return kDosOk;
  IgnoreBrokenPipes();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return DosResultFromErrno(errno);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  outFd_ = OpenCaptureFile();
  AddCapture(actions, outFd_, STDOUT_FILENO);
  errFd_ = OpenCaptureFile();
  AddCapture(actions, errFd_, STDERR_FILENO);

  char name[] = "lp";
  char* argv[] = {name, nullptr};
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, "lp", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  if (rc != 0) {
    close(fds[1]);
    CloseCapture(outFd_);
    CloseCapture(errFd_);
    return kPrinterFailed;
  }
  fd_ = fds[1];
  pid_ = pid;
  started_ = true;
  return kDosOk;
}

int Printer::Write(std::string_view cp850) {
  if (fd_ < 0) return kDosFileNotOpen;
  // Tab, line ends and form feeds pass as they are; every other byte as its character.
  const std::string text = Cp850ToUtf8(cp850);
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd_, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EPIPE) return kDosBrokenPipe;
      return DosResultFromErrno(errno);
    }
    done += static_cast<size_t>(n);
  }
  return kDosOk;
}

int Printer::Close() {
  int result = kDosOk;
  if (fd_ < 0 && pid_ <= 0) return kDosFileNotOpen;
  if (fd_ >= 0) {
    if (close(fd_) != 0 && errno != EINTR) result = DosResultFromErrno(errno);
    fd_ = -1;
  }
  if (pid_ > 0) {
    int status = 0;
    pid_t r;
    do {
      r = waitpid(pid_, &status, 0);
    } while (r < 0 && errno == EINTR);
    pid_ = -1;
    const bool ok = r > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok && result == kDosOk) result = kPrinterFailed;
  }
  errorLine_ = TakeFirstLine(errFd_);
  jobName_ = JobNameOf(TakeFirstLine(outFd_));
  return result;
}

}  // namespace lisdor
