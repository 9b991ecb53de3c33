#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/dos_result.h"
#include "platform/dos_time.h"
#include "platform/fault_injection.h"
#include "records/dossier_image.h"
#include "support/date_time.h"
#include "support/temp_folder.h"
#include "tool/tool_commands.h"

namespace lisdor::tool {
namespace {

struct Outcome {
  int status = -1;
  std::string out, err;
};

Outcome Dossiers(const Args& args) {
  Outcome r;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  r.status = RunDossiers(args);
  std::fflush(stdout);
  r.out = testing::internal::GetCapturedStdout();
  r.err = testing::internal::GetCapturedStderr();
  return r;
}

PatientName NameOf(const std::string& text) {
  PatientName n = EmptyPatientName();
  std::copy(text.begin(), text.end(), n.begin());
  return n;
}

int32_t Day(int day) {
  return static_cast<int32_t>(PackDosStamp(test::At(2026, 1, day, 10, 0, 0)));
}

// A records file of 400 records, R000 to R399, stored on 2026-01-02 but for R123, the oldest.
void WriteFullFile() {
  DossierImage image;
  InitEmptyImage(image);
  image.SetCount(kMaxRecords);
  for (int n = 1; n <= kMaxRecords; ++n) {
    char name[8];
    std::snprintf(name, sizeof name, "R%03d", n - 1);
    image.SetName(n, NameOf(name));
    image.SetStamp(n, Day(n == 124 ? 1 : 2));
    image.SetAnswers(n, CaseProfile());
  }
  test::WriteFile("Dossiers.Lsr",
                  std::string(reinterpret_cast<const char*>(image.bytes()), kImageSize));
}

// With 400 records, --replace-oldest gives the oldest's place to a new name; it does not
// replace a record of the same name, which is --replace's; without it the new one is passed
// with its message.
TEST(ImportCommand, ReplaceOldestTakesTheOldestOfFourHundredAndNothingElse) {
  const struct {
    const char* label;
    const char* name;
    Args options;
    const char* summary;
    const char* said;
    bool oldestStays;
  } cases[] = {
      {"a new name, --replace-oldest", "NOUVEAU", {"--replace-oldest"},
       "0 dossier(s) ajouté(s), 1 remplacé(s), 0 passé(s).", "", false},
      {"a new name, no option", "NOUVEAU", {},
       "0 dossier(s) ajouté(s), 0 remplacé(s), 1 passé(s).",
       "il y a déjà 400 dossiers : « NOUVEAU » passé (--replace-oldest remplace le plus ancien).",
       true},
      {"a new name, --replace only", "NOUVEAU", {"--replace"},
       "0 dossier(s) ajouté(s), 0 remplacé(s), 1 passé(s).", "il y a déjà 400 dossiers", true},
      {"a name stored, --replace-oldest", "R200", {"--replace-oldest"},
       "0 dossier(s) ajouté(s), 0 remplacé(s), 1 passé(s).",
       "un dossier existe déjà sous le nom « R200 » : passé", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    WriteFullFile();
    test::WriteFile("in.json", std::string("{\"records\": [{\"name\": \"") + c.name +
                                   "\", \"stamp\": \"2026-02-01T10:00:00\", \"answers\": {}}]}");
    Args args = {"import", "in.json"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome r = Dossiers(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.summary), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    const Outcome list = Dossiers({"list"});
    EXPECT_EQ(list.out.find("R123 ") != std::string::npos, c.oldestStays) << list.out;
    EXPECT_EQ(list.out.find("NOUVEAU") != std::string::npos,
              !c.oldestStays && std::string(c.name) == "NOUVEAU");
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), kMaxRecords);
  }
}

// When the final write fails, the import ends with status 1, says why and prints no summary
// of records stored.
TEST(ImportCommand, AFailedFinalWriteIsAFailureWithoutASummary) {
  test::TempFolder folder;
  test::WriteFile("in.json", "{\"records\": [{\"name\": \"NOUVEAU\", \"answers\": {}}]}");
  InjectFault(FileOp::Write, kDosDiskFull, 1);  // the start-up rewrite passes, the store fails
  const Outcome r = Dossiers({"import", "in.json"});
  ClearFaults();
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.find("ajouté"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("Le disque est trop plein. Les dossiers ne sont pas enregistrés."),
            std::string::npos)
      << r.err;
  EXPECT_EQ(Dossiers({"list"}).out, "");
}

}  // namespace
}  // namespace lisdor::tool
