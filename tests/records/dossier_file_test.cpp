#include "records/dossier_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/cp850.h"
#include "platform/dos_result.h"
#include "platform/fault_injection.h"
#include "records_fixture.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

using test::FileExists;
using test::ReadFile;
using test::WriteFile;

std::vector<test::FixtureRecord> ThreeRecords() {
  return {{"ARNAUD", test::Stamp(1991, 3, 5, 9, 7), {1, 2, 3}},
          {"DUPONT", test::Stamp(1992, 4, 6, 10, 8), {4, 5}},
          {"MARTIN", test::Stamp(1993, 5, 7, 11, 9), {6}}};
}

unsigned ModeOf(const std::string& name) {
  struct stat st {};
  stat(name.c_str(), &st);
  return st.st_mode & 0777;
}

// The records image that a file on disk holds, for comparisons.
DossierImage ImageOf(const std::string& bytes) {
  DossierImage image;
  std::copy(bytes.begin(), bytes.begin() + std::min(bytes.size(), kImageSize), image.bytes());
  return image;
}

struct OpenCase {
  std::string label;
  std::function<void()> setup;
  int result;
  std::vector<RecordMessage> messages;
  std::function<void(const DossierFile&)> check;
};

// Every refused file stays as it was and no rewrite has begun.
void ExpectUntouched(const std::string& lsr, const std::string& bak = "") {
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == lsr);
  EXPECT_EQ(FileExists("Dossiers.Bak"), !bak.empty());
  if (!bak.empty()) {
    EXPECT_TRUE(ReadFile("Dossiers.Bak") == bak);
  }
  EXPECT_FALSE(FileExists("Dossiers.New"));
}

TEST(OpenDossierFile, TableOfFiles) {
  const std::string three = test::ImageBytes(test::MakeImage(ThreeRecords()));
  auto withCount = [&](int16_t count) {
    DossierImage image = test::MakeImage(ThreeRecords());
    image.SetCount(count);
    return test::ImageBytes(image);
  };
  auto withLastName = [&](std::string first) {
    auto records = ThreeRecords();
    records[2].name = first + "MARTIN";
    return test::ImageBytes(test::MakeImage(records));
  };
  const std::string count401 = withCount(401);
  const std::string countMinus1 = withCount(-1);
  const std::string v3 = test::ImageBytes(test::MakeImage(ThreeRecords(), "3.0 (95.01)"));
  const std::string dot = withLastName(".");
  const std::string eAcute = withLastName(Utf8ToCp850("é"));
  const std::string v17 = test::Image17Bytes(ThreeRecords());

  const std::vector<OpenCase> cases = {
      {"no file",
       [] {},
       0,
       {},
       [](const DossierFile& f) {
         EXPECT_EQ(f.Count(), 0);
         EXPECT_EQ(f.image->FirstNameChar(0), '@');
         EXPECT_EQ(ReadFile("Dossiers.Lsr").size(), kImageSize);
         EXPECT_EQ(ImageOf(ReadFile("Dossiers.Lsr")).Version(), "2.6 (00.08)");
         EXPECT_FALSE(FileExists("Dossiers.Bak"));
       }},
      {"empty file",
       [] { WriteFile("Dossiers.Lsr", ""); },
       0,
       {},
       [](const DossierFile& f) {
         EXPECT_EQ(f.Count(), 0);
         EXPECT_EQ(ReadFile("Dossiers.Lsr").size(), kImageSize);
       }},
      // A count out of range is damage: the sorted records from the first on are kept and
      // the file itself is kept aside.
      {"count 401",
       [&] { WriteFile("Dossiers.Lsr", count401); },
       0,
       {DamagedFileMessage("Dossiers.Lsr", "Dossiers.Abm")},
       [&](const DossierFile& f) {
         EXPECT_EQ(f.Count(), 3);
         EXPECT_EQ(ImageOf(ReadFile("Dossiers.Lsr")).Count(), 3);
         EXPECT_TRUE(ReadFile("Dossiers.Abm") == count401);
         EXPECT_FALSE(FileExists("Dossiers.Bak"));
       }},
      {"count -1",
       [&] { WriteFile("Dossiers.Lsr", countMinus1); },
       0,
       {DamagedFileMessage("Dossiers.Lsr", "Dossiers.Abm")},
       [&](const DossierFile& f) {
         EXPECT_EQ(f.Count(), 3);
         EXPECT_TRUE(ReadFile("Dossiers.Abm") == countMinus1);
       }},
      {"version 1.7",
       [&] { WriteFile("Dossiers.Lsr", v17); },
       0,
       {},
       [&](const DossierFile& f) {
         const std::string lsr = ReadFile("Dossiers.Lsr");
         EXPECT_EQ(lsr.size(), kImageSize);
         const DossierImage disk = ImageOf(lsr);
         const DossierImage expected = test::MakeImage(ThreeRecords());
         EXPECT_EQ(disk.Count(), 3);
         for (int n = 1; n <= 3; ++n) {
           EXPECT_EQ(std::memcmp(disk.Record(n), expected.Record(n), kRecordBytes), 0) << n;
         }
         EXPECT_EQ(disk.FirstNameChar(0), '@');
         EXPECT_EQ(disk.Version(), "2.6 (00.08)");
         EXPECT_TRUE(ReadFile("Dossiers.Bak") == v17);
         EXPECT_EQ(f.letters['M' - 'A'], 3);
       }},
      {"version 3",
       [&] { WriteFile("Dossiers.Lsr", v3); },
       kRecordsUnknownOrigin,
       {UnknownOriginMessage()},
       [&](const DossierFile&) { ExpectUntouched(v3); }},
      {"last name starts with a full stop",
       [&] { WriteFile("Dossiers.Lsr", dot); },
       kRecordsInternalError,
       {InternalErrorMessage()},
       [&](const DossierFile&) { ExpectUntouched(dot); }},
      {"last name starts with e acute",
       [&] { WriteFile("Dossiers.Lsr", eAcute); },
       kRecordsInternalError,
       {InternalErrorMessage()},
       [&](const DossierFile&) { ExpectUntouched(eAcute); }},
      {"read-only records file",
       [&] {
         WriteFile("Dossiers.Lsr", three);
         chmod("Dossiers.Lsr", 0444);
       },
       kDosAccessDenied,
       {CannotManageMessage(Utf8ToCp850("Le fichier Dossiers.Lsr est protégé en écriture."),
                            "Dossiers.Lsr")},
       [&](const DossierFile&) { ExpectUntouched(three); }},
      {"read-only backup",
       [&] {
         WriteFile("Dossiers.Lsr", three);
         WriteFile("Dossiers.Bak", "old");
         chmod("Dossiers.Bak", 0444);
       },
       kDosAccessDenied,
       {CannotManageMessage(Utf8ToCp850("Le fichier Dossiers.Bak est protégé en écriture."),
                            "Dossiers.Lsr")},
       [&](const DossierFile&) { ExpectUntouched(three, "old"); }},
      {"read-only new file",
       [&] {
         WriteFile("Dossiers.Lsr", three);
         WriteFile("Dossiers.New", "kept");
         chmod("Dossiers.New", 0444);
       },
       kDosAccessDenied,
       {CannotManageMessage(Utf8ToCp850("Le fichier Dossiers.New est protégé en écriture."),
                            "Dossiers.Lsr")},
       [&](const DossierFile&) {
         EXPECT_TRUE(ReadFile("Dossiers.Lsr") == three);
         EXPECT_TRUE(ReadFile("Dossiers.New") == "kept");
         EXPECT_FALSE(FileExists("Dossiers.Bak"));
       }},
      // A few bytes and no backup: an empty start, told, with the bytes kept aside.
      {"ten bytes, no backup",
       [] { WriteFile("Dossiers.Lsr", "2.6 (00.08"); },
       0,
       {DamagedFileMessage("Dossiers.Lsr", "Dossiers.Abm")},
       [](const DossierFile& f) {
         EXPECT_EQ(f.Count(), 0);
         EXPECT_EQ(ReadFile("Dossiers.Abm"), "2.6 (00.08");
         EXPECT_EQ(ReadFile("Dossiers.Lsr").size(), kImageSize);
         EXPECT_FALSE(FileExists("Dossiers.Bak"));
       }},
      {"existing file and backup",
       [&] {
         WriteFile("Dossiers.Lsr", three);
         WriteFile("Dossiers.Bak", "old");
       },
       0,
       {},
       [&](const DossierFile& f) {
         EXPECT_TRUE(ReadFile("Dossiers.Bak") == three);
         EXPECT_TRUE(ReadFile("Dossiers.Lsr") == three);
         EXPECT_FALSE(FileExists("Effacez.moi"));
         EXPECT_EQ(ModeOf("Dossiers.Lsr"), 0600u);
         EXPECT_EQ(f.Count(), 3);
         EXPECT_FALSE(f.recordsModified);
       }},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    c.setup();
    test::MessageLog log;
    DossierFile f;
    EXPECT_EQ(OpenDossierFile(f, log.Hooks()), c.result);
    EXPECT_EQ(f.recordsAvailable, c.result == 0);
    EXPECT_EQ(log.messages, c.messages);
    ASSERT_TRUE(f.image);
    c.check(f);
    if (c.result == 0) {
      EXPECT_FALSE(FileExists("Dossiers.New"));
      EXPECT_FALSE(FileExists("Effacez.moi"));
      EXPECT_EQ(ModeOf("Dossiers.Lsr"), 0600u);
    }
  }
}

TEST(OpenDossierFile, TwoStartsLeaveEqualFileAndBackup) {
  test::TempFolder folder;
  WriteFile("Dossiers.Lsr", test::ImageBytes(test::MakeImage(ThreeRecords())));
  for (int start = 0; start < 2; ++start) {
    DossierFile f;
    ASSERT_EQ(OpenDossierFile(f, {}), 0);
  }
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == ReadFile("Dossiers.Bak"));
  EXPECT_EQ(ReadFile("Dossiers.Lsr").size(), kImageSize);
}

TEST(OpenDossierFile, ShortFileLeavesZerosNotOldMemory) {
  test::TempFolder folder;
  std::string bytes = test::ImageBytes(test::MakeImage(ThreeRecords()));
  bytes.resize(20 + 4 * 163);
  WriteFile("Dossiers.Lsr", bytes);
  DossierFile f;
  ASSERT_EQ(OpenDossierFile(f, {}), 0);
  const std::string lsr = ReadFile("Dossiers.Lsr");
  ASSERT_EQ(lsr.size(), kImageSize);
  EXPECT_EQ(lsr.substr(0, 11), "2.6 (00.08)");
  EXPECT_EQ(lsr.substr(11, bytes.size() - 11), bytes.substr(11));
  EXPECT_EQ(lsr.find_first_not_of('\0', bytes.size()), std::string::npos);
}

struct DamageCase {
  std::string label;
  std::string lsr;   // the records file as found
  int count;         // the records kept
  bool workingKept;  // the working record stays whole
};

// A file cut short of its layout: the whole records stay, a cut one is dropped, a cut
// working record is emptied, never read as answers graded 0. The file itself is kept aside
// under a name of its own; the backup stays as it was, and its record that the file lacks
// joins the whole ones.
TEST(OpenDossierFile, ADamagedFileKeepsItsWholeRecordsAndItsBytes) {
  DossierImage withCase = test::MakeImage(ThreeRecords());
  withCase.SetName(0, test::Name("WORK"));
  withCase.SetStamp(0, 2);
  const std::string three = test::ImageBytes(withCase);
  const std::string v17 = test::Image17Bytes(ThreeRecords());
  const std::vector<DamageCase> cases = {
      {"cut after the third record", three.substr(0, 20 + 4 * 163), 3, true},
      {"cut inside the second record", three.substr(0, 20 + 2 * 163 + 50), 1, true},
      {"cut inside the working record", three.substr(0, 20 + 100), 0, false},
      {"header only", three.substr(0, 20), 0, false},
      {"1.7 cut inside the third record", v17.substr(0, 20 + 2 * 163 + 7), 2, false},
  };
  const std::string backup = test::ImageBytes(test::MakeImage({{"ZOLA"}}));
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    WriteFile("Dossiers.Lsr", c.lsr);
    WriteFile("Dossiers.Bak", backup);
    test::MessageLog log;
    DossierFile f;
    ASSERT_EQ(OpenDossierFile(f, log.Hooks()), 0);
    EXPECT_EQ(log.messages,
              std::vector<RecordMessage>{DamagedFileMessage("Dossiers.Lsr", "Dossiers.Abm", 1)});
    EXPECT_EQ(f.Count(), c.count + 1);
    const DossierImage disk = ImageOf(ReadFile("Dossiers.Lsr"));
    EXPECT_EQ(disk.Count(), c.count + 1);
    EXPECT_EQ(disk.Name(c.count + 1), test::Name("ZOLA"));
    const DossierImage expected = test::MakeImage(ThreeRecords());
    for (int n = 1; n <= c.count; ++n) {
      EXPECT_EQ(std::memcmp(disk.Record(n), expected.Record(n), kRecordBytes), 0) << n;
    }
    EXPECT_EQ(HoldsWorkingCase(disk), c.workingKept);
    EXPECT_TRUE(ReadFile("Dossiers.Abm") == c.lsr);
    EXPECT_TRUE(ReadFile("Dossiers.Bak") == backup);
    // The next start finds a sound file and keeps the damaged bytes where they are.
    DossierFile again;
    test::MessageLog quiet;
    ASSERT_EQ(OpenDossierFile(again, quiet.Hooks()), 0);
    EXPECT_TRUE(quiet.messages.empty());
    EXPECT_EQ(again.Count(), c.count + 1);
    EXPECT_TRUE(ReadFile("Dossiers.Abm") == c.lsr);
  }
}

TEST(OpenDossierFile, ASecondDamagedFileIsKeptBesideTheFirst) {
  test::TempFolder folder;
  const std::string three = test::ImageBytes(test::MakeImage(ThreeRecords()));
  WriteFile("Dossiers.Abm", "earlier");
  WriteFile("Dossiers.Lsr", three.substr(0, 500));
  test::MessageLog log;
  DossierFile f;
  ASSERT_EQ(OpenDossierFile(f, log.Hooks()), 0);
  EXPECT_EQ(log.messages,
            std::vector<RecordMessage>{DamagedFileMessage("Dossiers.Lsr", "Dossiers.Ab1")});
  EXPECT_EQ(ReadFile("Dossiers.Abm"), "earlier");
  EXPECT_TRUE(ReadFile("Dossiers.Ab1") == three.substr(0, 500));
}

// Kept files are never written over: after Dossiers.Abm and Dossiers.Ab1 to Dossiers.Ab9 the
// counter goes on.
TEST(OpenDossierFile, AKeptDamagedFileIsNeverWrittenOver) {
  test::TempFolder folder;
  std::vector<std::string> kept = {"Dossiers.Abm"};
  for (int n = 1; n <= 9; ++n) kept.push_back("Dossiers.Ab" + std::to_string(n));
  for (const std::string& name : kept) WriteFile(name, "kept as " + name);
  const std::string cut = test::ImageBytes(test::MakeImage(ThreeRecords())).substr(0, 500);
  WriteFile("Dossiers.Lsr", cut);
  test::MessageLog log;
  DossierFile f;
  ASSERT_EQ(OpenDossierFile(f, log.Hooks()), 0);
  EXPECT_EQ(log.messages,
            std::vector<RecordMessage>{DamagedFileMessage("Dossiers.Lsr", "Dossiers.Ab10")});
  EXPECT_TRUE(ReadFile("Dossiers.Ab10") == cut);
  for (const std::string& name : kept) EXPECT_EQ(ReadFile(name), "kept as " + name);
}

// Answers packed as no grade are read as not answered and told, naming the first record and
// symptom; the bytes stay as they are until the record is stored again.
TEST(OpenDossierFile, AnswersPackedAsNoGradeAreToldAndReadAsNotAnswered) {
  const struct {
    const char* label;
    std::vector<std::pair<int, size_t>> damaged;  // record, packed byte made 0xB5
    RecordMessage message;
  } cases[] = {
      {"one", {{2, 5}}, DamagedAnswersMessage("DUPONT", 11, 0)},
      {"three in two records", {{1, 0}, {3, 100}, {3, 101}},
       DamagedAnswersMessage("ARNAUD", 1, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    DossierImage image = test::MakeImage(ThreeRecords());
    for (auto [record, byte] : c.damaged) image.Record(record)[kAnswersOffset + byte] = 0xB5;
    WriteFile("Dossiers.Lsr", test::ImageBytes(image));
    test::MessageLog log;
    DossierFile f;
    ASSERT_EQ(OpenDossierFile(f, log.Hooks()), 0);
    EXPECT_EQ(log.messages, std::vector<RecordMessage>{c.message});
    const auto [record, byte] = c.damaged[0];
    EXPECT_EQ(f.image->Answers(record)[static_cast<int>(2 * byte) + 1], kNotAnswered);
    EXPECT_EQ(f.image->Answers(record)[static_cast<int>(2 * byte) + 2], 5);
    EXPECT_EQ(ImageOf(ReadFile("Dossiers.Lsr")).Record(record)[kAnswersOffset + byte], 0xB5);
  }
}

struct JoinCase {
  std::string label;
  std::vector<test::FixtureRecord> lsr;
  int cutInside;  // the record the file is cut in
  std::vector<test::FixtureRecord> bak;
  std::vector<std::string> names;  // the records after the start, and after a store
  int joined;
};

// A cut records file beside a whole backup: the records that only the backup holds join the
// whole ones of the file, so that the next rotation of the backup loses none of them; a name
// in both keeps the file's record, the later one.
TEST(OpenDossierFile, ACutFileBesideAWholeBackupLosesNothingTheBackupHolds) {
  const std::vector<test::FixtureRecord> five = {{"ARNAUD", 1, {1}},
                                                 {"BERNARD", 2, {2}},
                                                 {"DUPONT", 3, {3}},
                                                 {"LEROY", 4, {4}},
                                                 {"MARTIN", 5, {5}}};
  const std::vector<JoinCase> cases = {
      {"the backup equals the file",
       five,
       3,
       five,
       {"ARNAUD", "BERNARD", "DUPONT", "LEROY", "MARTIN"},
       3},
      {"the file is newer than its backup",
       {{"ARNAUD", 1, {1}}, {"DUPONT", 9, {9, 9}}, {"GIRARD", 8, {8}}, {"ZOLA", 7, {7}}},
       4,
       {{"ARNAUD", 1, {1}}, {"BERNARD", 2, {2}}, {"DUPONT", 3, {3}}},
       {"ARNAUD", "BERNARD", "DUPONT", "GIRARD"},
       1},
  };
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    const std::string lsr = test::ImageBytes(test::MakeImage(c.lsr));
    const std::string cut = lsr.substr(0, 20 + c.cutInside * 163 + 50);
    const std::string bak = test::ImageBytes(test::MakeImage(c.bak));
    WriteFile("Dossiers.Lsr", cut);
    WriteFile("Dossiers.Bak", bak);
    test::MessageLog log;
    DossierFile f;
    ASSERT_EQ(OpenDossierFile(f, log.Hooks()), 0);
    EXPECT_EQ(log.messages, std::vector<RecordMessage>{
                                DamagedFileMessage("Dossiers.Lsr", "Dossiers.Abm", c.joined)});
    EXPECT_TRUE(ReadFile("Dossiers.Abm") == cut);
    EXPECT_TRUE(ReadFile("Dossiers.Bak") == bak);
    // A store rotates the backup away: every name is still in both files.
    f.recordsModified = true;
    ASSERT_EQ(FlushDossierFile(f, {}), 0);
    for (const std::string file : {"Dossiers.Lsr", "Dossiers.Bak"}) {
      const DossierImage disk = ImageOf(ReadFile(file));
      std::vector<std::string> names;
      for (int n = 1; n <= disk.Count(); ++n) {
        const PatientName name = disk.Name(n);
        std::string text(name.data(), name.size());
        names.push_back(text.substr(0, text.find('.')));
      }
      EXPECT_EQ(names, c.names) << file;
    }
    const DossierImage disk = ImageOf(ReadFile("Dossiers.Lsr"));
    for (int n = 1; n <= disk.Count(); ++n) {
      if (disk.Name(n) == test::Name("DUPONT")) {
        EXPECT_EQ(disk.Stamp(n), c.lsr[1].name == "DUPONT" ? c.lsr[1].stamp : 3);
      }
    }
  }
}

struct BackupCase {
  std::string label;
  std::function<void()> setup;
};

// Without a records file to read (gone, empty, shorter than its header) beside a backup, the
// records come back from the backup, with one message naming both; the backup stays. A
// Dossiers.New cut short is no records file.
TEST(OpenDossierFile, AMissingRecordsFileIsTakenBackFromItsBackup) {
  const std::string three = test::ImageBytes(test::MakeImage(ThreeRecords()));
  const std::vector<BackupCase> cases = {
      {"no records file", [] {}},
      {"an empty records file", [] { WriteFile("Dossiers.Lsr", ""); }},
      {"a records file shorter than its header", [] { WriteFile("Dossiers.Lsr", "2.6"); }},
      {"a new file cut short", [&] { WriteFile("Dossiers.New", three.substr(0, 30000)); }},
  };
  for (const BackupCase& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempFolder folder;
    WriteFile("Dossiers.Bak", three);
    c.setup();
    test::MessageLog log;
    DossierFile f;
    ASSERT_EQ(OpenDossierFile(f, log.Hooks()), 0);
    EXPECT_EQ(log.messages, std::vector<RecordMessage>{RecoveredFromBackupMessage()});
    EXPECT_EQ(f.Count(), 3);
    EXPECT_TRUE(ReadFile("Dossiers.Lsr") == three);
    EXPECT_TRUE(ReadFile("Dossiers.Bak") == three);
    EXPECT_FALSE(FileExists("Dossiers.New"));
    // The start after it is an ordinary one: the backup is not replaced by less.
    DossierFile again;
    test::MessageLog quiet;
    ASSERT_EQ(OpenDossierFile(again, quiet.Hooks()), 0);
    EXPECT_TRUE(quiet.messages.empty());
    EXPECT_EQ(again.Count(), 3);
    EXPECT_TRUE(ReadFile("Dossiers.Bak") == three);
  }
}

// A damaged backup taken back is kept aside too, and its whole records come back.
TEST(OpenDossierFile, ADamagedBackupTakenBackIsKeptAside) {
  test::TempFolder folder;
  const std::string cut =
      test::ImageBytes(test::MakeImage(ThreeRecords())).substr(0, 20 + 3 * 163 + 1);
  WriteFile("Dossiers.Bak", cut);
  test::MessageLog log;
  DossierFile f;
  ASSERT_EQ(OpenDossierFile(f, log.Hooks()), 0);
  EXPECT_EQ(log.messages,
            (std::vector<RecordMessage>{RecoveredFromBackupMessage(),
                                        DamagedFileMessage("Dossiers.Bak", "Dossiers.Abm")}));
  EXPECT_EQ(f.Count(), 2);
  EXPECT_TRUE(ReadFile("Dossiers.Abm") == cut);
  EXPECT_FALSE(FileExists("Dossiers.Bak"));
  EXPECT_EQ(ReadFile("Dossiers.Lsr").size(), kImageSize);
}

TEST(OpenDossierFile, ResumesARewriteCutOffBetweenItsRenames) {
  test::TempFolder folder;
  const std::string newer = test::ImageBytes(test::MakeImage(ThreeRecords()));
  WriteFile("Dossiers.Bak", test::ImageBytes(test::MakeImage({{"ARNAUD"}})));
  WriteFile("Dossiers.New", newer);
  DossierFile f;
  ASSERT_EQ(OpenDossierFile(f, {}), 0);
  EXPECT_EQ(f.Count(), 3);
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == newer);
  EXPECT_TRUE(ReadFile("Dossiers.Bak") == newer);
}

TEST(OpenDossierFile, PartialNewFileBesideTheRecordsIsIgnored) {
  test::TempFolder folder;
  const std::string three = test::ImageBytes(test::MakeImage(ThreeRecords()));
  WriteFile("Dossiers.Lsr", three);
  WriteFile("Dossiers.New", three.substr(0, 1000));
  chmod("Dossiers.New", 0644);
  DossierFile f;
  ASSERT_EQ(OpenDossierFile(f, {}), 0);
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == three);
  EXPECT_EQ(ModeOf("Dossiers.Lsr"), 0600u);
  EXPECT_FALSE(FileExists("Dossiers.New"));
}

// A link planted as Dossiers.New, dangling at start-up and to a file outside at the next
// write: the records go into a file of the folder, nothing is written through the link.
TEST(OpenDossierFile, ALinkPlantedAsTheNewFileIsNeverWrittenThrough) {
  test::TempFolder folder;
  const std::string three = test::ImageBytes(test::MakeImage(ThreeRecords()));
  WriteFile("Dossiers.Lsr", three);
  ASSERT_EQ(mkdir("outside", 0700), 0);
  WriteFile("outside/kept", "precious");
  ASSERT_EQ(symlink("outside/planted", "Dossiers.New"), 0);
  DossierFile f;
  ASSERT_EQ(OpenDossierFile(f, {}), 0);
  EXPECT_FALSE(FileExists("outside/planted"));
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == three);

  ASSERT_EQ(symlink("outside/kept", "Dossiers.New"), 0);
  f.image->SetName(2, test::Name("DURAND"));
  f.recordsModified = true;
  ASSERT_EQ(FlushDossierFile(f, {}), 0);
  EXPECT_EQ(ReadFile("outside/kept"), "precious");
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == test::ImageBytes(*f.image));
  struct stat st {};
  ASSERT_EQ(lstat("Dossiers.Lsr", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(lstat("Dossiers.New", &st), -1);
}

// A failing step of the start-up rewrite: message, no records, the old file intact.
struct StartFault {
  FileOp op;
  int code;
  int skip;
  RecordMessage message;
};

TEST(OpenDossierFile, FailingRewriteKeepsTheRecordsFile) {
  const std::string three = test::ImageBytes(test::MakeImage(ThreeRecords()));
  const std::vector<StartFault> faults = {
      {FileOp::Create, kDosAccessDenied, 0,
       CannotManageMessage(Utf8ToCp850("Le fichier Dossiers.New est protégé en écriture."),
                           "Dossiers.Lsr")},
      {FileOp::Create, kDosWriteProtected, 0,
       CannotManageMessage(Utf8ToCp850("La disquette est protégée en écriture."), "Dossiers.Lsr")},
      {FileOp::Write, kDosDiskFull, 0,
       CannotManageMessage(Utf8ToCp850("Le disque est trop plein."), "Dossiers.Lsr")},
      {FileOp::Write, 29, 0, FileErrorMessage(29, "Dossiers.New")},
      // A flush to disk that fails is a failed write.
      {FileOp::Sync, kDosDiskFull, 0,
       CannotManageMessage(Utf8ToCp850("Le disque est trop plein."), "Dossiers.Lsr")},
      // Closes before it only end reading the records file and the backup.
      {FileOp::Close, kDosDiskFull, 3,
       CannotManageMessage(Utf8ToCp850("Le disque est trop plein."), "Dossiers.Lsr")},
      // The first rename moves the old backup away; the second moves the records file.
      {FileOp::Rename, kDosAccessDenied, 1, FileErrorMessage(5, "Dossiers.Lsr")},
      {FileOp::Rename, kDosAccessDenied, 2, FileErrorMessage(5, "Dossiers.New")},
  };
  for (const StartFault& fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault.op) * 1000 + fault.code * 10 + fault.skip);
    test::TempFolder folder;
    WriteFile("Dossiers.Lsr", three);
    WriteFile("Dossiers.Bak", three);
    InjectFault(fault.op, fault.code, fault.skip);
    test::MessageLog log;
    DossierFile f;
    EXPECT_EQ(OpenDossierFile(f, log.Hooks()), fault.code);
    ClearFaults();
    EXPECT_FALSE(f.recordsAvailable);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0], fault.message);
    // One complete copy is always on disk; the next start finds the records.
    const bool lsr = ReadFile("Dossiers.Lsr") == three;
    const bool bak = ReadFile("Dossiers.Bak") == three;
    EXPECT_TRUE(lsr || bak);
    if (fault.op != FileOp::Rename) {
      EXPECT_TRUE(lsr && bak);
    }
    DossierFile again;
    ASSERT_EQ(OpenDossierFile(again, {}), 0);
    EXPECT_EQ(again.Count(), 3);
  }
}

// An opened records file with one change waiting to be written.
class FlushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile("Dossiers.Lsr", test::ImageBytes(test::MakeImage(ThreeRecords())));
    ASSERT_EQ(OpenDossierFile(f_, {}), 0);
    before_ = ReadFile("Dossiers.Lsr");
    f_.image->SetName(2, test::Name("DURAND"));
    f_.recordsModified = true;
    after_ = test::ImageBytes(*f_.image);
  }
  void TearDown() override { ClearFaults(); }

  test::TempFolder folder_;
  DossierFile f_;
  std::string before_;
  std::string after_;
};

TEST_F(FlushTest, WritesNewFileThenRotates) {
  test::MessageLog log;
  std::vector<bool> updates;
  RecordHooks hooks = log.Hooks();
  hooks.fileUpdate = [&](bool on) { updates.push_back(on); };
  EXPECT_EQ(FlushDossierFile(f_, hooks), 0);
  EXPECT_FALSE(f_.recordsModified);
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == after_);
  EXPECT_TRUE(ReadFile("Dossiers.Bak") == before_);
  EXPECT_FALSE(FileExists("Dossiers.New"));
  EXPECT_FALSE(FileExists("Effacez.moi"));
  EXPECT_EQ(ModeOf("Dossiers.Lsr"), 0600u);
  EXPECT_EQ(ModeOf("Dossiers.Bak"), 0600u);
  EXPECT_TRUE(log.messages.empty());
  EXPECT_EQ(updates, (std::vector<bool>{true, false}));
  // Nothing changed since: nothing is written.
  updates.clear();
  EXPECT_EQ(FlushDossierFile(f_, hooks), 0);
  EXPECT_TRUE(updates.empty());
}

TEST_F(FlushTest, UnavailableRecordsAreNeverWritten) {
  f_.recordsAvailable = false;
  EXPECT_EQ(FlushDossierFile(f_, {}), 0);
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == before_);
}

struct FlushFault {
  FileOp op;
  int code;
  int skip;
  std::string file;  // named in the message
};

TEST_F(FlushTest, EveryFailingStepKeepsACompleteFileAndRetries) {
  // The flush's steps: create, write and close the new file, rename the old backup away and
  // erase it, rename the records file, rename the new file.
  const std::vector<FlushFault> faults = {
      {FileOp::Create, kDosAccessDenied, 0, "Dossiers.New"},
      {FileOp::Write, kDosDiskFull, 0, "Dossiers.New"},
      {FileOp::Sync, kDosDiskFull, 0, "Dossiers.New"},
      {FileOp::Close, kDosDiskFull, 0, "Dossiers.New"},
      {FileOp::Rename, kDosAccessDenied, 1, "Dossiers.Lsr"},
      {FileOp::Rename, kDosAccessDenied, 2, "Dossiers.New"},
  };
  for (const FlushFault& fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault.op) * 1000 + fault.skip);
    // Start from the file as opened, with its backup.
    WriteFile("Dossiers.Lsr", before_);
    WriteFile("Dossiers.Bak", before_);
    f_.recordsModified = true;
    InjectFault(fault.op, fault.code, fault.skip);
    test::MessageLog log;
    EXPECT_EQ(FlushDossierFile(f_, log.Hooks()), fault.code);
    ClearFaults();
    EXPECT_TRUE(f_.recordsModified);
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0], WriteFailedMessage(fault.code, fault.file));
    const std::string lsr = ReadFile("Dossiers.Lsr");
    const std::string bak = ReadFile("Dossiers.Bak");
    EXPECT_TRUE(lsr == before_ || bak == before_);
    // Until the new file is complete both copies stay.
    if (fault.op != FileOp::Rename) {
      EXPECT_TRUE(lsr == before_ && bak == before_);
    }
    // No new file is left behind unless it is the one complete copy of the change.
    EXPECT_EQ(FileExists("Dossiers.New"), fault.op == FileOp::Rename && fault.skip == 2);
    // The next save writes everything.
    EXPECT_EQ(FlushDossierFile(f_, log.Hooks()), 0);
    EXPECT_TRUE(ReadFile("Dossiers.Lsr") == after_);
    EXPECT_FALSE(FileExists("Dossiers.New"));
    EXPECT_FALSE(f_.recordsModified);
  }
}

TEST_F(FlushTest, FailuresMovingTheBackupAwayDoNotStopTheWrite) {
  for (FileOp op : {FileOp::Rename, FileOp::Erase}) {
    WriteFile("Dossiers.Lsr", before_);
    WriteFile("Dossiers.Bak", before_);
    f_.recordsModified = true;
    InjectFault(op, kDosAccessDenied);
    EXPECT_EQ(FlushDossierFile(f_, {}), 0);
    ClearFaults();
    EXPECT_TRUE(ReadFile("Dossiers.Lsr") == after_);
    EXPECT_TRUE(ReadFile("Dossiers.Bak") == before_);
    std::filesystem::remove("Effacez.moi");
  }
}

// A failed rewrite is told in words where the code has them, by its number otherwise.
TEST(WriteFailedMessage, WordsForTheKnownCauses) {
  const std::string notWritten = Utf8ToCp850("\x03Les dossiers ne sont pas enregistrés.");
  EXPECT_EQ(WriteFailedMessage(101, "Dossiers.New").text,
            Utf8ToCp850("\x03Le disque est trop plein.\r") + notWritten);
  EXPECT_EQ(WriteFailedMessage(19, "Dossiers.New").text,
            Utf8ToCp850("\x03La disquette est protégée en écriture.\r") + notWritten);
  EXPECT_EQ(WriteFailedMessage(5, "Dossiers.Lsr").text,
            Utf8ToCp850("\x03Le fichier Dossiers.Lsr est protégé en écriture.\r") + notWritten);
  EXPECT_EQ(WriteFailedMessage(101, "Dossiers.New").flags, kErrorEscBox);
  EXPECT_EQ(WriteFailedMessage(29, "Dossiers.New"), FileErrorMessage(29, "Dossiers.New"));
}

TEST_F(FlushTest, ReadOnlyNewFileIsRefusedAndKept) {
  WriteFile("Dossiers.New", "kept");
  chmod("Dossiers.New", 0444);
  test::MessageLog log;
  EXPECT_EQ(FlushDossierFile(f_, log.Hooks()), kDosAccessDenied);
  EXPECT_EQ(log.messages, std::vector<RecordMessage>{WriteFailedMessage(5, "Dossiers.New")});
  EXPECT_TRUE(f_.recordsModified);
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == before_);
  EXPECT_TRUE(ReadFile("Dossiers.New") == "kept");
}

TEST_F(FlushTest, WithoutRecordsFileTheBackupIsKept) {
  // A rename that failed earlier left only the backup and the new file.
  std::filesystem::rename("Dossiers.Lsr", "Dossiers.Bak");
  WriteFile("Dossiers.New", before_);
  EXPECT_EQ(FlushDossierFile(f_, {}), 0);
  EXPECT_TRUE(ReadFile("Dossiers.Lsr") == after_);
  EXPECT_TRUE(ReadFile("Dossiers.Bak") == before_);
}

}  // namespace
}  // namespace lisdor
