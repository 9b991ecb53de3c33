#include "analysis/remedy_data.h"

#include <cstdio>

#include "platform/cp850.h"
#include "platform/dos_result.h"
#include "platform/dos_time.h"
#include "platform/fatal_error.h"
#include "platform/record_file.h"

namespace lisdor {

namespace {

int16_t ReadWord(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

void WriteWord(uint8_t* p, int16_t w) {
  const auto u = static_cast<uint16_t>(w);
  p[0] = static_cast<uint8_t>(u & 0xFF);
  p[1] = static_cast<uint8_t>(u >> 8);
}

}  // namespace

int16_t PassageTable::Divisor(int j) const {
  return ReadWord(&bytes[(j - 1) * kPassageRecordSize + 4]);
}

void PassageTable::SetDivisor(int j, int16_t d) {
  WriteWord(&bytes[(j - 1) * kPassageRecordSize + 4], d);
}

void RemedyTable::Decode() {
  for (int slot = 1; slot <= kRemedySlots; ++slot) {
    const uint8_t* p = &bytes[(slot - 1) * kRemedySlotSize + 4];
    for (int w = 0; w < 39; ++w) vectors[slot].words[w] = ReadWord(p + 2 * w);
  }
}

void RemedyTable::SetVector(int slot, const ProfileVector& v) {
  uint8_t* p = &bytes[(slot - 1) * kRemedySlotSize + 4];
  for (int w = 0; w < 39; ++w) WriteWord(p + 2 * w, v.words[w]);
  vectors[slot] = v;
}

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
  data.passageLoaded = false;
  RecordFile f;
  if (f.ResetRead(kPassageFileName, 1) != kDosOk) {
    if (reportMissing) reportMissing(kPassageFileName);
    return PassageLoad::Missing;
  }
  // One byte more than the table tells a longer file from one of the right size.
  static std::array<uint8_t, kPassageFileSize + 1> buffer;
  size_t got = 0;
  const int rc = f.Read(buffer.data(), buffer.size(), &got);
  if (rc != kDosOk && rc != kDosReadPastEnd) FatalIoError(rc, kPassageFileName);
  const int closed = f.Close();
  if (closed != kDosOk) FatalIoError(closed, kPassageFileName);
  if (got != kPassageFileSize) return PassageLoad::Faulty;
  std::copy(buffer.begin(), buffer.begin() + kPassageFileSize, data.passage.bytes.begin());
  if (FirstZeroDivisor(data.passage) != 0) return PassageLoad::Faulty;
  data.passageLoaded = true;
  return PassageLoad::Loaded;
}

void RebuildRemedyTable(RemedyData& data, int remedyCount, const RemedyAnswers& answersOf) {
  CaseProfile answers;
  for (int i = 1; i <= remedyCount; ++i) {
    data.remedies.SetTag(i);
    answersOf(i, answers);
    data.remedies.SetVector(i, MakeProfileVector(answers, data.passage));
  }
}

namespace {

// Reads the cache whole; false when it is not exactly one table long.
bool ReadRemedyCache(RemedyTable& table) {
  RecordFile f;
  int rc = f.ResetRead(kRemedyCacheName, 1);
  if (rc != kDosOk) FatalIoError(rc, kRemedyCacheName);
  static std::array<uint8_t, kRemedyFileSize + 1> buffer;
  size_t got = 0;
  rc = f.Read(buffer.data(), buffer.size(), &got);
  if (rc != kDosOk && rc != kDosReadPastEnd) FatalIoError(rc, kRemedyCacheName);
  rc = f.Close();
  if (rc != kDosOk) FatalIoError(rc, kRemedyCacheName);
  if (got != kRemedyFileSize) return false;
  std::copy(buffer.begin(), buffer.begin() + kRemedyFileSize, table.bytes.begin());
  table.Decode();
  return true;
}

void WriteRemedyCache(const RemedyTable& table) {
  RecordFile f;
  int rc = f.Rewrite(kRemedyCacheName, kRemedyFileSize);
  if (rc == kDosOk) rc = f.Write(table.bytes.data());
  if (rc == kDosOk) rc = f.Close();
  if (rc != kDosOk) FatalIoError(rc, kRemedyCacheName);
}

}  // namespace

RemedyLoad LoadRemedyTable(RemedyData& data, uint32_t mmhStamp, int remedyCount,
                           const RemedyAnswers& answersOf) {
  data.remedyCount = static_cast<int16_t>(remedyCount);
  const uint32_t cacheStamp = FileStamp(kRemedyCacheName);
  data.remediesLoaded = true;
  if (CompareDosStamps(mmhStamp, cacheStamp) < 0 && ReadRemedyCache(data.remedies)) {
    return RemedyLoad::ReadFromCache;
  }
  data.remedies.bytes.fill(0);
  data.remedies.Decode();
  RebuildRemedyTable(data, remedyCount, answersOf);
  WriteRemedyCache(data.remedies);
  return RemedyLoad::Rebuilt;
}

void FreeRemedyData(RemedyData& data) {
  data.passageLoaded = false;
  data.remediesLoaded = false;
  data.remedyCount = 0;
}

}  // namespace lisdor
