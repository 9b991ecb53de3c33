#include "platform/work_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/file_names.h"
#include "platform/printable_text.h"

namespace lisdor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kQuestionnaire = kSuppliedDataFiles[0];

bool IsAbsolute(const std::string& path) {
  return !path.empty() && path[0] == '/';
}

// The entry of folder named name without regard to case, as a path; empty when none.
std::string FindInFolder(const std::string& folder, std::string_view name) {
  const std::string path = folder + "/" + ResolveNameIn(folder, name);
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? path : std::string();
}

bool HoldsQuestionnaire(const std::string& folder) {
  return !FindInFolder(folder, kQuestionnaire).empty();
}

// A path as messages quote it, its control characters escaped.
std::string Quoted(const std::string& path) {
  return "« " + PrintableText(path) + " »";
}

std::string Reason(int error) {
  return std::strerror(error);
}

// Makes folder and every missing folder above it, each private (0700).
bool MakeFolders(const std::string& folder, std::string& error) {
  struct stat st;
  if (stat(folder.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    error = Quoted(folder) + " existe mais n'est pas un dossier";
    return false;
  }
  const std::string parent = fs::path(folder).parent_path().string();
  if (parent != folder && !MakeFolders(parent, error)) return false;
  if (mkdir(folder.c_str(), 0700) == 0) {
    // The mode asked for, whatever the process's umask.
    chmod(folder.c_str(), 0700);
    return true;
  }
  if (errno == EEXIST && stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  error = "impossible de créer le dossier " + Quoted(folder) + " : " + Reason(errno);
  return false;
}

bool Newer(const struct stat& a, const struct stat& b) {
  if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) return a.st_mtim.tv_sec > b.st_mtim.tv_sec;
  return a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

// Copies from into a new file of folder and renames it to the name target, so that a copy cut
// short never replaces the file in place. The copy keeps the installed file's stamp, so that
// the next installed version, made later, is newer than it.
bool CopyInto(const std::string& from, const struct stat& source, const std::string& folder,
              const std::string& target, std::string& error) {
  // A name of its own, so that two programs seeding at once never share a half-written file.
  std::string temporary = folder + "/." + target + ".XXXXXX";
  const std::string destination = folder + "/" + target;
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    error = "impossible de lire " + Quoted(from) + " : " + Reason(errno);
    return false;
  }
  const int out = mkostemp(temporary.data(), O_CLOEXEC);
  if (out < 0) {
    error = "impossible d'écrire " + Quoted(temporary) + " : " + Reason(errno);
    close(in);
    return false;
  }
  bool ok = true;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "impossible de lire " + Quoted(from) + " : " + Reason(errno);
      ok = false;
      break;
    }
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        error = "impossible d'écrire " + Quoted(temporary) + " : " + Reason(errno);
        ok = false;
        break;
      }
      done += w;
    }
    if (!ok) break;
  }
  close(in);
  const struct timespec times[2] = {source.st_atim, source.st_mtim};
  if (ok && futimens(out, times) != 0) {
    error = "impossible de dater " + Quoted(temporary) + " : " + Reason(errno);
    ok = false;
  }
  if (ok && fsync(out) != 0) {
    error = "impossible d'écrire " + Quoted(temporary) + " : " + Reason(errno);
    ok = false;
  }
  if (close(out) != 0 && ok) {
    error = "impossible d'écrire " + Quoted(temporary) + " : " + Reason(errno);
    ok = false;
  }
  if (ok && rename(temporary.c_str(), destination.c_str()) != 0) {
    error = "impossible de remplacer " + Quoted(destination) + " : " + Reason(errno);
    ok = false;
  }
  if (!ok) unlink(temporary.c_str());
  return ok;
}

// Copies each supplied data file of installed that folder lacks or holds in an older copy.
bool Seed(const std::string& installed, const std::string& folder, WorkFolder& w) {
  for (const std::string_view name : kSuppliedDataFiles) {
    const std::string from = FindInFolder(installed, name);
    struct stat source;
    if (from.empty() || stat(from.c_str(), &source) != 0) continue;
    // A copy spelt in another case is the one the loaders find: refresh that one.
    const std::string target = ResolveNameIn(folder, name);
    struct stat copy;
    const std::string to = folder + "/" + target;
    if (stat(to.c_str(), &copy) == 0 && !Newer(source, copy)) continue;
    if (!CopyInto(from, source, folder, target, w.error)) return false;
    w.copied.push_back(target);
  }
  return true;
}

// The user's folder must be the user's alone: owned by the user, written by nobody else.
// Empty when it is, else what is wrong with it (UTF-8).
std::string UnsafeFolderFault(const std::string& folder) {
  struct stat st;
  if (stat(folder.c_str(), &st) != 0) return "";  // made just now, or not there: MakeFolders says
  const std::string quoted = Quoted(folder);
  if (st.st_uid != geteuid()) {
    return "le dossier personnel " + quoted + " appartient à un autre utilisateur (uid " +
           std::to_string(st.st_uid) +
           ") : il pourrait y lire les dossiers des patients ou les remplacer ; lisdor ne s'en "
           "sert pas";
  }
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    return "le dossier personnel " + quoted + " est modifiable par d'autres utilisateurs (droits " +
           mode +
           ") : ils pourraient en retirer les dossiers des patients et en mettre d'autres ; "
           "lisdor ne s'en sert pas (chmod go-w le rend sûr)";
  }
  return "";
}

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

}  // namespace

WorkFolderPlaces ProcessPlaces() {
  WorkFolderPlaces p;
  std::error_code ec;
  p.current = fs::current_path(ec).string();
  if (const char* v = std::getenv("XDG_DATA_HOME")) p.dataHome = v;
  if (const char* v = std::getenv("HOME")) p.home = v;
  if (!IsAbsolute(p.home)) {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) p.home = pw->pw_dir;
  }
  p.executable = fs::read_symlink("/proc/self/exe", ec).string();
  return p;
}

std::string InstalledDataFolder(const std::string& executable) {
  if (executable.empty()) return "";
  const fs::path dir = fs::path(executable).parent_path();
  for (const fs::path& candidate :
       {dir.parent_path() / "share" / "lisdor", dir / "share" / "lisdor"}) {
    const std::string folder = candidate.lexically_normal().string();
    if (HoldsQuestionnaire(folder)) return folder;
  }
  return "";
}

WorkFolder ChooseWorkFolder(const WorkFolderPlaces& places) {
  WorkFolder w;
  std::string userFolder;
  if (IsAbsolute(places.dataHome)) {
    userFolder = places.dataHome + "/lisdor";
  } else if (IsAbsolute(places.home)) {
    userFolder = places.home + "/.local/share/lisdor";
  }
  userFolder = fs::path(userFolder).lexically_normal().string();
  const bool inUserFolder = !userFolder.empty() && SameFolder(places.current, userFolder);
  if (!inUserFolder && HoldsQuestionnaire(places.current)) {
    w.path = places.current;
    return w;
  }
  if (userFolder.empty()) {
    w.result = WorkFolderResult::kNoHome;
    w.error = "aucun dossier personnel : ni XDG_DATA_HOME ni HOME ne donnent un chemin absolu";
    return w;
  }
  w.path = userFolder;
  // Refused before anything is read or written there.
  w.error = UnsafeFolderFault(userFolder);
  if (!w.error.empty()) {
    w.result = WorkFolderResult::kUnsafeFolder;
    return w;
  }
  w.installedData = InstalledDataFolder(places.executable);
  if (!MakeFolders(userFolder, w.error) ||
      (!w.installedData.empty() && !Seed(w.installedData, userFolder, w))) {
    w.result = WorkFolderResult::kFolderFault;
    return w;
  }
  w.result = WorkFolderResult::kUserFolder;
  return w;
}

WorkFolder EnterWorkFolder() {
  WorkFolder w = ChooseWorkFolder(ProcessPlaces());
  if (w.result == WorkFolderResult::kUserFolder && chdir(w.path.c_str()) != 0) {
    w.result = WorkFolderResult::kFolderFault;
    w.error = "impossible d'entrer dans " + Quoted(w.path) + " : " + Reason(errno);
  }
  return w;
}

}  // namespace lisdor
