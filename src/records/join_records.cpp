/*
 * Merges two record sets by their 20-byte names, working on sorted copies so that image can be
 * overwritten at the end. Backup records missing from image are gathered first, then image's own
 * are added as far as room allows, and the sorted result goes back from slot 1 with the new count.
 * Both counts must already lie in 0..400.
 */
#include "records/join_records.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace lisdor {

namespace {

using Record = std::array<uint8_t, kRecordBytes>;

Record Copy(const DossierImage& image, int n) {
  Record r;
  std::memcpy(r.data(), image.Record(n), kRecordBytes);
  return r;
}

// Compares raw unsigned bytes, so upper and lower case are different names.
bool NameBefore(const Record& a, const Record& b) {
  return std::memcmp(a.data(), b.data(), kNameBytes) < 0;
}

bool SameName(const Record& a, const Record& b) {
  return std::memcmp(a.data(), b.data(), kNameBytes) == 0;
}

// The binary search needs the vector sorted by NameBefore.
bool Holds(const std::vector<Record>& sorted, const Record& r) {
  const auto at = std::lower_bound(sorted.begin(), sorted.end(), r, NameBefore);
  return at != sorted.end() && SameName(*at, r);
}

}  // namespace

int JoinRecords(DossierImage& image, const DossierImage& backup) {
  std::vector<Record> own, old;
  for (int n = 1; n <= image.Count(); ++n) own.push_back(Copy(image, n));
  for (int n = 1; n <= backup.Count(); ++n) old.push_back(Copy(backup, n));
  std::sort(own.begin(), own.end(), NameBefore);
  std::sort(old.begin(), old.end(), NameBefore);

  std::vector<Record> joined;
  int fromBackup = 0;
  for (const Record& r : old) {
    if (!Holds(own, r)) {
      joined.push_back(r);
      ++fromBackup;
    }
  }
  // Image's own new records give way, from the last on, while the two do not fit.
  size_t excess = joined.size() + own.size() > static_cast<size_t>(kMaxRecords)
                      ? joined.size() + own.size() - kMaxRecords
                      : 0;
  std::vector<Record> keptOwn;
  for (auto it = own.rbegin(); it != own.rend(); ++it) {
    // With distinct names there are always enough new records to drop: 390 missing from image and
    // 15 own give an excess of 5, and with at most 400 in the backup no more than 10 of the 15 are
    // shared.
    if (excess > 0 && !Holds(old, *it)) {
      --excess;
      continue;
    }
    keptOwn.push_back(*it);
  }
  joined.insert(joined.end(), keptOwn.begin(), keptOwn.end());
  std::sort(joined.begin(), joined.end(), NameBefore);
  for (size_t i = 0; i < joined.size(); ++i) {
    std::memcpy(image.Record(static_cast<int>(i) + 1), joined[i].data(), kRecordBytes);
  }
  image.SetCount(static_cast<int16_t>(joined.size()));
  return fromBackup;
}

}  // namespace lisdor
