/*
 * Loads and checks the projection table, then builds one vector per remedy from it and keeps a
 * cache file equal to the result. LoadPassageTable has to succeed first, because
 * RebuildRemedyTable projects every remedy's answers through data.passage. A vector is held as
 * file bytes, decoded words and lanes, and SetVector and Decode keep the three in step. Missing or
 * faulty files come back as results, but a failed read or close of the projection file goes to
 * FatalIoError.
 */
#include "analysis/remedy_data.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/cp850.h"
#include "platform/dos_result.h"
#include "platform/fatal_error.h"
#include "platform/record_file.h"

namespace lisdor {

namespace {

// Low byte first, whatever the machine's own order; the last cast restores the sign, so FF FF
// gives -1.
int16_t ReadWord(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

void WriteWord(uint8_t* p, int16_t w) {
  const auto u = static_cast<uint16_t>(w);
  p[0] = static_cast<uint8_t>(u & 0xFF);
  p[1] = static_cast<uint8_t>(u >> 8);
}

}  // namespace

// The divisor fills bytes 4 and 5 of the 44-byte record, just before the coefficients: for j = 2
// it is at 48 and 49.
int16_t PassageTable::Divisor(int j) const {
  return ReadWord(&bytes[(j - 1) * kPassageRecordSize + 4]);
}

void PassageTable::SetDivisor(int j, int16_t d) {
  WriteWord(&bytes[(j - 1) * kPassageRecordSize + 4], d);
  fixed.Clear();
}

void RemedyTable::Decode() {
  for (int slot = 1; slot <= kRemedySlots; ++slot) {
    // A slot is a 4-byte tag and 39 words of 2 bytes, 82 in all, so the words of slot 2 start at
    // byte 86.
    const uint8_t* p = &bytes[(slot - 1) * kRemedySlotSize + 4];
    for (int w = 0; w < 39; ++w) vectors[slot].words[w] = ReadWord(p + 2 * w);
    lanes.Set(slot, vectors[slot]);
  }
}

void RemedyTable::SetVector(int slot, const ProfileVector& v) {
  uint8_t* p = &bytes[(slot - 1) * kRemedySlotSize + 4];
  for (int w = 0; w < 39; ++w) WriteWord(p + 2 * w, v.words[w]);
  vectors[slot] = v;
  lanes.Set(slot, v);
}

// Slot 37 gives "R037". The vector bytes after the tag are not touched.
void RemedyTable::SetTag(int slot) {
  uint8_t* p = &bytes[(slot - 1) * kRemedySlotSize];
  p[0] = 'R';
  p[1] = static_cast<uint8_t>('0' + slot / 100 % 10);
  p[2] = static_cast<uint8_t>('0' + slot / 10 % 10);
  p[3] = static_cast<uint8_t>('0' + slot % 10);
}

const std::array<double, kNormalSteps>& NormalTable() {
  static const std::array<double, kNormalSteps> table = {
      0.5,      0.5398,    0.5793,    0.6179,    0.6554,    0.6915,    0.7257,   0.758,
      0.7881,   0.8159,    0.8413,    0.8643,    0.8849,    0.9032,    0.9192,   0.9332,
      0.9452,   0.9554,    0.9641,    0.9713,    0.9772,    0.9821,    0.9861,   0.9893,
      0.9918,   0.9938,    0.9953,    0.9965,    0.9974,    0.9981,    0.99865,  0.99904,
      0.99931,  0.99952,   0.99966,   0.99976,   0.999841,  0.9998845, 0.999928, 0.999948,
      0.999968, 0.9999738, 0.9999796, 0.9999854, 0.9999912, 0.999997,  0.999999};
  return table;
}

ChanceTable MakeChanceTable() {
  ChanceTable t{};
  // The table holds the share below z, so the rest is the chance of reaching it: at i = 20, (1 -
  // 0.9772) * 100 = 2.28 percent.
  for (int i = 0; i < kNormalSteps; ++i) t[i] = (1 - NormalTable()[i]) * 100;
  return t;
}

RemedyData& TheRemedyData() {
  static RemedyData data;
  return data;
}

int FirstZeroDivisor(const PassageTable& passage) {
  for (int j = 1; j <= kFeatureCount; ++j) {
    if (passage.Divisor(j) == 0) return j;
  }
  return 0;
}

std::string FaultyPassageMessage() {
  return Utf8ToCp850("\x03Le fichier \"Passage6.Dta\" est défectueux.\r\x03Il doit être remplacé.");
}

PassageLoad LoadPassageTable(RemedyData& data, const MissingFileReport& reportMissing) {
  data.chance = MakeChanceTable();
  // Taken back before anything can fail, so every early return leaves the table marked as not
  // loaded.
  data.passageLoaded = false;
  data.passage.fixed.Clear();
  RecordFile f;
  if (f.ResetRead(kPassageFileName, 1) != kDosOk) {
    if (reportMissing) reportMissing(kPassageFileName);
    return PassageLoad::Missing;
  }
  // One byte more than the table tells a longer file from one of the right size.
  static std::array<uint8_t, kPassageFileSize + 1> buffer;
  size_t got = 0;
  const int rc = f.Read(buffer.data(), buffer.size(), &got);
  // A file of the right size is shorter than the buffer, so reading past the end is no error here;
  // the byte count decides below.
  if (rc != kDosOk && rc != kDosReadPastEnd) FatalIoError(rc, kPassageFileName);
  const int closed = f.Close();
  if (closed != kDosOk) FatalIoError(closed, kPassageFileName);
  if (got != kPassageFileSize) return PassageLoad::Faulty;
  std::copy(buffer.begin(), buffer.begin() + kPassageFileSize, data.passage.bytes.begin());
  // The sums in double divide by these values, so a zero must be caught before the table is marked
  // as loaded.
  if (FirstZeroDivisor(data.passage) != 0) return PassageLoad::Faulty;
  data.passage.Prepare();
  data.passageLoaded = true;
  return PassageLoad::Loaded;
}

// One CaseProfile serves all remedies, so answersOf must set every answer or those of the previous
// remedy remain. remedyCount must not exceed kRemedySlots, as the slots are indexed without a
// check.
void RebuildRemedyTable(RemedyData& data, int remedyCount, const RemedyAnswers& answersOf) {
  CaseProfile answers;
  for (int i = 1; i <= remedyCount; ++i) {
    data.remedies.SetTag(i);
    answersOf(i, answers);
    data.remedies.SetVector(i, MakeProfileVector(answers, data.passage));
  }
}

namespace {

// The bytes of the cache file (one more than a table, so a longer file shows), or nothing
// when it cannot be opened or read.
std::optional<std::string> ReadCacheFile() {
  RecordFile f;
  if (f.ResetRead(kRemedyCacheName, 1) != kDosOk) return std::nullopt;
  std::string bytes(kRemedyFileSize + 1, '\0');
  size_t got = 0;
  const int rc = f.Read(bytes.data(), bytes.size(), &got);
  // Close comes first in the test so that the file is closed even after a failed read.
  if (f.Close() != kDosOk || (rc != kDosOk && rc != kDosReadPastEnd)) return std::nullopt;
  // Cut to what was read, so that a short file fails the size comparison instead of being compared
  // with its zero filling.
  bytes.resize(got);
  return bytes;
}

bool WriteCacheFile(const RemedyTable& table) {
  RecordFile f;
  // The whole table is a single record, so one Write puts it out.
  int rc = f.Rewrite(kRemedyCacheName, kRemedyFileSize);
  if (rc == kDosOk) rc = f.Write(table.bytes.data());
  const int closed = f.Close();
  return rc == kDosOk && closed == kDosOk;
}

}  // namespace

bool RemedyCacheMatches(std::string_view fileBytes, const RemedyTable& table) {
  // The size is tested first because std::equal takes its length from fileBytes alone and would
  // run past the table on a longer file.
  return fileBytes.size() == kRemedyFileSize &&
         std::equal(fileBytes.begin(), fileBytes.end(), table.bytes.begin(),
                    [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

void ClearRemedyTable(RemedyData& data, int remedyCount) {
  data.remedyCount = static_cast<int16_t>(remedyCount);
  data.remedies.bytes.fill(0);
  // Decoding the zeroed bytes empties the vectors and lanes as well.
  data.remedies.Decode();
}

RemedyLoad LoadRemedyTable(RemedyData& data, int remedyCount, const RemedyAnswers& answersOf) {
  // Slots above remedyCount are not rebuilt, so they must be zeroed first; otherwise remains of an
  // earlier load would stay in the table and reach the cache file.
  ClearRemedyTable(data, remedyCount);
  RebuildRemedyTable(data, remedyCount, answersOf);
  // Set before the cache is looked at: the vectors in memory are usable whatever happens to the
  // file.
  data.remediesLoaded = true;
  const std::optional<std::string> file = ReadCacheFile();
  if (file && RemedyCacheMatches(*file, data.remedies)) return RemedyLoad::Current;
  return WriteCacheFile(data.remedies) ? RemedyLoad::Written : RemedyLoad::Unwritable;
}

// Only the flags and the count change; the tables keep their memory and contents, so callers have
// to go by the flags.
void FreeRemedyData(RemedyData& data) {
  data.passageLoaded = false;
  data.remediesLoaded = false;
  data.remedyCount = 0;
}

}  // namespace lisdor
