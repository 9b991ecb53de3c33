// The follow-up file survives a process killed in the middle of a consultation's transaction
// and a write refused by the file-size limit: each consultation is whole or absent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "followup/followup_messages.h"
#include "followup/followup_store.h"
#include "followup_fixture.h"
#include "platform/cp850.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

// Runs body in a child process and returns its wait status.
template <typename Body>
int InChild(Body body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

std::vector<ConsultationLine> Consultations(const char* key) {
  FollowUpStore store;
  EXPECT_TRUE(store.Open().ok());
  PatientName name;
  KeyFromText(key, name);
  std::vector<ConsultationLine> lines;
  EXPECT_TRUE(store.ListConsultations(name, lines).ok());
  return lines;
}

void StoreOneConsultationOfDupont() {
  FollowUpStore store;
  ASSERT_TRUE(store.Open().ok());
  Consultation c = test::MakeConsultation("DUPONT", "2026-01-01T08:00:00");
  ASSERT_TRUE(store.AddConsultation(test::Patient("DUPONT"), c).ok());
}

TEST(FollowUpDurability, AKillInsideTheTransactionLeavesTheConsultationAbsent) {
  test::TempFolder folder;
  StoreOneConsultationOfDupont();
  // The new patient is written first, then the consultation, then the commit: a kill at any
  // of these steps keeps only what was there before.
  int minute = 0;
  for (const char* step : {"patient", "consultation", "commit"}) {
    SCOPED_TRACE(step);
    const int status = InChild([&] {
      FollowUpStore store;
      if (!store.Open().ok()) return 2;
      FollowUpStore::SetTestPoint([&](std::string_view at) {
        if (at == step) raise(SIGKILL);
      });
      const std::string at = "2026-02-01T08:0" + std::to_string(++minute) + ":00";
      Consultation c = test::MakeConsultation("MARTIN", at);
      store.AddConsultation(test::Patient("MARTIN"), c);
      return 3;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << WEXITSTATUS(status);
    EXPECT_TRUE(Consultations("MARTIN").empty());
    EXPECT_EQ(Consultations("DUPONT").size(), 1u);
    FollowUpStore store;
    ASSERT_TRUE(store.Open().ok());  // the check at opening finds the file sound
    std::vector<FollowedPatient> patients;
    ASSERT_TRUE(store.ListPatients(patients).ok());
    EXPECT_EQ(patients.size(), 1u);
  }
  // A kill right after the store returned keeps the consultation whole.
  const int status = InChild([] {
    FollowUpStore store;
    if (!store.Open().ok()) return 2;
    Consultation c = test::MakeConsultation("MARTIN", "2026-03-01T08:00:00");
    if (!store.AddConsultation(test::Patient("MARTIN"), c).ok()) return 3;
    raise(SIGKILL);
    return 4;
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  const auto lines = Consultations("MARTIN");
  ASSERT_EQ(lines.size(), 1u);
  FollowUpStore store;
  ASSERT_TRUE(store.Open().ok());
  Consultation read;
  ASSERT_TRUE(store.GetConsultation(lines[0].id, read).ok());
  EXPECT_EQ(read.remedies.size(), 3u);
}

TEST(FollowUpDurability, TheFileSizeLimitIsToldAndLosesNothingStored) {
  test::TempFolder folder;
  StoreOneConsultationOfDupont();
  // The child stores consultations with long notes until the limit stops one; its exit
  // status is how many it stored, or 200 + the failure when it was not the limit.
  const int status = InChild([] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 250;
    FollowUpStore store;
    if (!store.Open().ok()) return 251;
    for (int n = 0; n < 100; ++n) {
      char at[32];
      std::snprintf(at, sizeof at, "2026-02-01T08:%02d:00", n % 60);
      const char* key = n < 60 ? "MARTIN" : "BERNARD";
      Consultation c = test::MakeConsultation(key, at);
      c.notes = std::string(kNotesMax, 'n');
      const FollowUpResult r = store.AddConsultation(test::Patient(key), c);
      if (r.ok()) continue;
      if (r.status != FollowUpStatus::kFull) return 200 + static_cast<int>(r.status);
      const std::string text = Cp850ToUtf8(FollowUpMessage(r, FollowUpAction::kStore).text);
      if (text.find("taille limite") == std::string::npos) return 240;
      return n;
    }
    return 252;
  });
  ASSERT_TRUE(WIFEXITED(status));
  const int stored = WEXITSTATUS(status);
  ASSERT_GT(stored, 0);
  ASSERT_LT(stored, 60) << "child failed with " << stored;
  EXPECT_EQ(Consultations("DUPONT").size(), 1u);
  EXPECT_EQ(Consultations("MARTIN").size(), static_cast<size_t>(stored));
}

}  // namespace
}  // namespace lisdor
