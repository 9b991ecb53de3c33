// The real fsync and rename of the C library, watched: a flush reaches the disk before a
// rename puts the new file in place. The two are interposed for this test binary; they pass
// every call on and note it only while a test asks.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "records/dossier_file.h"
#include "records_fixture.h"
#include "support/temp_folder.h"

namespace {

bool watching = false;
std::vector<std::string> calls;

std::string FileOf(int fd) {
  char target[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  if (n <= 0) return "?";
  const std::string path(target, static_cast<size_t>(n));
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

extern "C" int fsync(int fd) {
  using Real = int (*)(int);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
  if (watching) calls.push_back("fsync " + FileOf(fd));
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  using Real = int (*)(const char*, const char*);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "rename"));
  if (watching) calls.push_back(std::string("rename ") + from + " " + to);
  return real(from, to);
}

namespace lisdor {
namespace {

// The new file's data is flushed before any rename of the rotation, at start-up and at a
// store alike.
TEST(FlushOrder, TheNewFileReachesTheDiskBeforeAnyRename) {
  test::TempFolder folder;
  test::WriteFile("Dossiers.Lsr", test::ImageBytes(test::MakeImage({{"ARNAUD"}})));
  DossierFile f;
  for (const char* step : {"open", "store"}) {
    SCOPED_TRACE(step);
    calls.clear();
    watching = true;
    const int result = std::string(step) == "open" ? OpenDossierFile(f, {})
                                                   : (f.recordsModified = true,
                                                      FlushDossierFile(f, {}));
    watching = false;
    ASSERT_EQ(result, 0);
    // The folder's own flushes and the old backup's discarding aside.
    const std::string folderSync = "fsync " + folder.path().filename().string();
    std::vector<std::string> rotation;
    for (const std::string& c : calls) {
      if (c != folderSync && c.find("Effacez.moi") == std::string::npos) rotation.push_back(c);
    }
    EXPECT_EQ(rotation, (std::vector<std::string>{"fsync Dossiers.New",
                                                  "rename Dossiers.Lsr Dossiers.Bak",
                                                  "rename Dossiers.New Dossiers.Lsr"}));
  }
}

}  // namespace
}  // namespace lisdor
