// A process killed while it rewrites the records file leaves a complete file behind, and
// the next start finds the records.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "records/dossier_file.h"
#include "records_fixture.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

bool CompleteRecordsFile(const std::string& name) {
  const std::string bytes = test::ReadFile(name);
  // The size must match before the copy below, which would otherwise overrun the image or leave
  // part of it unfilled.
  if (bytes.size() != kImageSize) return false;
  DossierImage image;
  std::copy(bytes.begin(), bytes.end(), image.bytes());
  return image.Version() == kFileVersionText && image.Count() == 3;
}

TEST(FlushKill, KilledAtAnyMomentLeavesACompleteFile) {
  test::TempFolder folder;
  test::WriteFile("Dossiers.Lsr",
                  test::ImageBytes(test::MakeImage({{"ARNAUD"}, {"DUPONT"}, {"MARTIN"}})));
  // The fixed seed repeats the same delays on each run; the file is written once, so later rounds
  // start from what the last kill left.
  std::mt19937 random(7);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DossierFile f;
      // The child leaves by _exit, so it never runs the parent's test code or exit handlers.
      if (OpenDossierFile(f, {}) != 0) _exit(2);
      for (char c = 'A';; c = c == 'Z' ? 'A' : static_cast<char>(c + 1)) {
        // Only record 0 changes, so version and count stay valid for the check.
        f.image->SetFirstNameChar(0, c);
        f.recordsModified = true;
        if (FlushDossierFile(f, {}) != 0) _exit(3);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting ensures the child has stopped writing before the files are read.
    waitpid(child, &status, 0);
    // Exit code 2 means the open failed, 3 the flush.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << WEXITSTATUS(status);
    EXPECT_TRUE(CompleteRecordsFile("Dossiers.Lsr") || CompleteRecordsFile("Dossiers.Bak"));
    DossierFile f;
    ASSERT_EQ(OpenDossierFile(f, {}), 0);
    EXPECT_EQ(f.Count(), 3);
  }
}

}  // namespace
}  // namespace lisdor
