/*
 * Checks that a restore hook runs once per setting, and that a fatal file error runs it before
 * printing its message and ending the process with status 1.
 */
#include "platform/fatal_error.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace lisdor {
namespace {

int g_restores = 0;
void CountRestore() {
  ++g_restores;
}
void SayRestored() {
  std::fputs("terminal restored\n", stderr);
}

TEST(FatalError, RestoreHookRunsOnce) {
  g_restores = 0;
  SetRestoreHook(CountRestore);
  RunRestoreHook();
  RunRestoreHook();
  EXPECT_EQ(g_restores, 1);
  SetRestoreHook(nullptr);
  // With no hook set, this call must simply return.
  RunRestoreHook();
}

TEST(FatalErrorDeathTest, RestoresThenReports) {
  EXPECT_EXIT(
      {
        SetRestoreHook(SayRestored);
        FatalIoError(101, "Dossiers.Lsr");
      },
      ::testing::ExitedWithCode(1),
      "terminal restored\nErreur d'entrée/sortie 101 sur le fichier Dossiers\\.Lsr\\. "
      "Le programme s'arrête\\.");
}

}  // namespace
}  // namespace lisdor
