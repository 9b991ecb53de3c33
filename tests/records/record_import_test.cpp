/*
 * Checks ImportRecord on records held in memory, so no file is touched. Each case builds a fresh
 * DossierFile with Records, imports one record and compares the outcome, the order of the names,
 * the modified flag and the untouched working case. The full file is tested apart, with one
 * DossierFile carried through several calls, which works because the refused imports leave it
 * unchanged.
 */
#include "records/record_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "records_fixture.h"

namespace lisdor {
namespace {

using test::Name;

// Available records holding the given ones, with a working case that an import must keep.
DossierFile Records(const std::vector<test::FixtureRecord>& records) {
  DossierFile f;
  f.image = std::make_unique<DossierImage>(test::MakeImage(records));
  f.image->SetName(kWorkingSlot, Name("EN COURS"));
  f.image->SetStamp(kWorkingSlot, 17);
  f.recordsAvailable = true;
  // The index is derived from the image's names, so it is built last, once the image is in place.
  RebuildLetterIndex(f);
  return f;
}

std::vector<std::string> Names(const DossierFile& f) {
  std::vector<std::string> out;
  for (int n = 1; n <= f.image->Count(); ++n) {
    const PatientName name = f.image->Name(n);
    std::string s(name.begin(), name.end());
    // Names are padded with dots; cutting at the first one gives back the short name, so a name
    // with a dot inside would come out shortened.
    out.push_back(s.substr(0, s.find('.')));
  }
  return out;
}

IncomingRecord Incoming(const std::string& name, int32_t stamp, uint8_t firstAnswer) {
  IncomingRecord r;
  r.name = Name(name);
  r.stamp = stamp;
  r.answers[1] = firstAnswer;
  return r;
}

TEST(ImportRecord, FollowsTheRulesOfAStoreAndKeepsItsStampAndTheWorkingCase) {
  // The first flag lets a record of the same name be replaced, the second lets the oldest give way
  // in a full file. Neither implies the other.
  const ImportRules keep{}, replace{true, false}, oldest{false, true};
  struct Case {
    const char* what;
    std::vector<test::FixtureRecord> stored;
    IncomingRecord incoming;
    ImportRules rules;
    ImportOutcome outcome;
    std::vector<std::string> names;  // afterwards
    int at;                          // where the incoming record is afterwards (0: nowhere)
  };
  std::vector<test::FixtureRecord> full;
  for (int i = 0; i < kMaxRecords; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "N%03d", i);
    // The other stamps run from 100 upwards, so 5 is the single lowest and the choice of the
    // oldest has no tie.
    full.emplace_back(name, i == 7 ? 5 : 100 + i);  // N007 is the oldest
  }
  const Case cases[] = {
      {"a new name at its sorted place",
       {{"ARNAUD", 1}, {"MARTIN", 2}},
       Incoming("DUPONT", 900, 3),
       keep,
       ImportOutcome::kAdded,
       {"ARNAUD", "DUPONT", "MARTIN"},
       2},
      {"a name that exists is kept without --replace",
       {{"ARNAUD", 1}, {"DUPONT", 2}},
       Incoming("DUPONT", 900, 3),
       keep,
       ImportOutcome::kSkippedSameName,
       {"ARNAUD", "DUPONT"},
       0},
      {"a name that exists is replaced in place with --replace",
       {{"ARNAUD", 1}, {"DUPONT", 2}, {"ZOLA", 3}},
       Incoming("DUPONT", 900, 3),
       replace,
       ImportOutcome::kReplacedSameName,
       {"ARNAUD", "DUPONT", "ZOLA"},
       2},
      {"names differing in case are different records",
       {{"ZOLA", 1}},
       Incoming("dupont", 900, 3),
       keep,
       ImportOutcome::kAdded,
       {"ZOLA", "dupont"},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DossierFile f = Records(c.stored);
    EXPECT_EQ(ImportRecord(f, c.incoming, c.rules), c.outcome);
    EXPECT_EQ(Names(f), c.names);
    // The flag must follow the outcome: a skipped record has at 0 and must not cause a write.
    EXPECT_EQ(f.recordsModified, c.at != 0);
    if (c.at != 0) {
      // The stamp is the incoming one, 900, and not the time of the import.
      EXPECT_EQ(f.image->Stamp(c.at), c.incoming.stamp);
      EXPECT_EQ(f.image->Answers(c.at), c.incoming.answers);
    }
    EXPECT_EQ(f.image->Name(kWorkingSlot), Name("EN COURS"));
    EXPECT_EQ(f.image->Stamp(kWorkingSlot), 17);
  }

  // A full file: the oldest record gives way only with --replace-oldest.
  DossierFile f = Records(full);
  EXPECT_EQ(ImportRecord(f, Incoming("N500", 900, 1), keep), ImportOutcome::kSkippedFull);
  EXPECT_FALSE(f.recordsModified);
  // Permission to replace the same name does not help here: N500 is not in the file, so there is
  // still no room.
  EXPECT_EQ(ImportRecord(f, Incoming("N500", 900, 1), replace), ImportOutcome::kSkippedFull);
  EXPECT_EQ(ImportRecord(f, Incoming("N500", 900, 1), oldest), ImportOutcome::kReplacedOldest);
  const std::vector<std::string> names = Names(f);
  ASSERT_EQ(names.size(), static_cast<size_t>(kMaxRecords));
  // The vector counts from 0 and the records from 1: names[6] is record 7. With N007 removed, N008
  // moves down into its place and N500 sorts last.
  EXPECT_EQ(names[6], "N006");
  EXPECT_EQ(names[7], "N008");  // N007 is gone
  EXPECT_EQ(names.back(), "N500");
  EXPECT_EQ(f.image->Stamp(kMaxRecords), 900);
  EXPECT_EQ(f.letters['N' - 'A'], 1);
}

}  // namespace
}  // namespace lisdor
