#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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

}  // namespace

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
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  char name[] = "lp";
  char* argv[] = {name, nullptr};
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, "lp", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[0]);
  if (rc != 0) {
    close(fds[1]);
    return kPrinterFailed;
  }
  fd_ = fds[1];
  pid_ = pid;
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
  return result;
}

}  // namespace lisdor
