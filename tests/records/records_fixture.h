#pragma once
// Builders of records-file images and files for the records tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/dossier_file.h"
#include "records/dossier_image.h"

namespace lisdor::test {

// A 20-character name: the text followed by full stops.
PatientName Name(std::string_view text);

// One stored record: name, stamp and the first answers (the rest unanswered).
struct FixtureRecord {
  FixtureRecord(std::string n, int32_t s = 0, std::vector<uint8_t> a = {})
      : name(std::move(n)), stamp(s), answers(std::move(a)) {}
  std::string name;
  int32_t stamp;
  std::vector<uint8_t> answers;
};

// An image in the current layout holding the records in the order given.
DossierImage MakeImage(const std::vector<FixtureRecord>& records,
                       std::string_view version = kFileVersionText);
std::string ImageBytes(const DossierImage& image);
// The older layout: same header, no working record, 65,220 bytes.
std::string Image17Bytes(const std::vector<FixtureRecord>& records);

// Messages collected from the record operations.
struct MessageLog {
  std::vector<RecordMessage> messages;
  RecordHooks Hooks();
};

// DOS stamp of a date and time.
int32_t Stamp(int year, int month, int day, int hour, int minute, int second = 0);

}  // namespace lisdor::test
