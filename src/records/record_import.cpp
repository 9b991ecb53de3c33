/*
 * Stores one outside record by borrowing the working slot: the slot is saved, filled with the
 * incoming record, offered to the usual slot search, and put back. The rules decide only whether
 * an occupied place may be overwritten; a new name with room is always added.
 */
#include "records/record_import.h"

#include <array>
#include <cstring>

#include "records/record_ops.h"

namespace lisdor {

ImportOutcome ImportRecord(DossierFile& f, const IncomingRecord& record, const ImportRules& rules) {
  DossierImage& image = *f.image;
  // The working record carries the incoming one through the store's own steps.
  std::array<uint8_t, kRecordBytes> working;
  std::memcpy(working.data(), image.Record(kWorkingSlot), kRecordBytes);
  // Must come before FindSlotFor, which is given only the image and so sees the incoming record
  // through slot 0. Name, stamp and answers fill all 163 bytes (20 + 4 + 139).
  image.SetName(kWorkingSlot, record.name);
  image.SetStamp(kWorkingSlot, record.stamp);
  image.SetAnswers(kWorkingSlot, record.answers);

  RecordSlot slot;
  ImportOutcome outcome = ImportOutcome::kAdded;
  switch (FindSlotFor(image, slot)) {
    case SlotKind::kNew:
      break;
    case SlotKind::kSameName:
      outcome = rules.replaceSameName ? ImportOutcome::kReplacedSameName
                                      : ImportOutcome::kSkippedSameName;
      break;
    case SlotKind::kOldest:
      outcome = rules.replaceOldest ? ImportOutcome::kReplacedOldest : ImportOutcome::kSkippedFull;
      break;
  }
  const bool stored = outcome == ImportOutcome::kAdded ||
                      outcome == ImportOutcome::kReplacedSameName ||
                      outcome == ImportOutcome::kReplacedOldest;
  if (stored) {
    PlaceWorkingRecord(f, slot);
    f.recordsModified = true;
  }
  // Runs for skipped records too, otherwise the case in progress would be lost.
  std::memcpy(image.Record(kWorkingSlot), working.data(), kRecordBytes);
  return outcome;
}

}  // namespace lisdor
