/*
 * These builders fill a records image in memory and copy it out as raw bytes, which a test can
 * write to disk as a records file. Both layouts go through FillRecord and differ in the slot of
 * the first record and in the length copied out.
 */
#include "records_fixture.h"

#include <cstring>

#include "platform/dos_time.h"
#include "support/date_time.h"

namespace lisdor::test {

PatientName Name(std::string_view text) {
  PatientName name;
  name.fill('.');
  for (size_t i = 0; i < text.size() && i < name.size(); ++i) name[i] = text[i];
  return name;
}

namespace {

// Answers past the end of r.answers keep the value a new CaseProfile gives them.
void FillRecord(DossierImage& image, int slot, const FixtureRecord& r) {
  image.SetName(slot, Name(r.name));
  image.SetStamp(slot, r.stamp);
  CaseProfile answers;
  for (size_t i = 0; i < r.answers.size(); ++i) answers.bytes[i] = r.answers[i];
  image.SetAnswers(slot, answers);
}

}  // namespace

DossierImage MakeImage(const std::vector<FixtureRecord>& records, std::string_view version) {
  DossierImage image;
  InitEmptyImage(image);
  image.SetVersion(version);
  image.SetCount(static_cast<int16_t>(records.size()));
  // Slot 0 stays as InitEmptyImage left it: records[0] goes to slot 1.
  for (size_t i = 0; i < records.size(); ++i)
    FillRecord(image, static_cast<int>(i + 1), records[i]);
  return image;
}

std::string ImageBytes(const DossierImage& image) {
  return std::string(reinterpret_cast<const char*>(image.bytes()), kImageSize);
}

std::string Image17Bytes(const std::vector<FixtureRecord>& records) {
  // Record n of the older layout lies where slot n - 1 lies in the current one.
  DossierImage image;
  image.SetVersion("1.7 (91.03)");
  image.SetCount(static_cast<int16_t>(records.size()));
  for (size_t i = 0; i < records.size(); ++i) FillRecord(image, static_cast<int>(i), records[i]);
  return std::string(reinterpret_cast<const char*>(image.bytes()), kImage17Size);
}

RecordHooks MessageLog::Hooks() {
  RecordHooks hooks;
  // The hook keeps a pointer to this log, so the log must outlive every use of the hooks.
  hooks.report = [this](const RecordMessage& m) { messages.push_back(m); };
  return hooks;
}

int32_t Stamp(int year, int month, int day, int hour, int minute, int second) {
  return static_cast<int32_t>(PackDosStamp(At(year, month, day, hour, minute, second)));
}

}  // namespace lisdor::test
