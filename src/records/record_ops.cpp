/*
 * Carries a case from CaseState into the working record of the image, and from there into the
 * stored records, which stay sorted by name from 1 to Count(). Storing runs in a fixed order:
 * FindRecordSlot stamps the working record and picks its place, then PlaceWorkingRecord shifts the
 * others and copies it in. These edits touch memory only and are flagged in recordsModified;
 * FlushDossierFile, called last by the saving functions, takes them to disk. The working record's
 * stamp holds the resume position until storing replaces it with a time.
 */
#include "records/record_ops.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/clock.h"
#include "platform/cp850.h"
#include "platform/dos_result.h"
#include "platform/dos_time.h"

namespace lisdor {

namespace {

int CompareNames(const DossierImage& image, int a, int b) {
  // Compares raw bytes from the start of the record, where the name lies, so case and accents
  // count: "a" sorts after "Z".
  return std::memcmp(image.Record(a), image.Record(b), kNameBytes);
}

}  // namespace

bool WorkingCaseExists(const RecordsState& f) {
  return f.image && f.recordsAvailable && HoldsWorkingCase(*f.image);
}

bool WorkingCaseExists() {
  return WorkingCaseExists(TheDossiers());
}

bool RestoreWorkingCase(const RecordsState& f, PatientName& name, CaseProfile& answers,
                        int16_t& position) {
  const bool holds = WorkingCaseExists(f);
  if (holds) {
    name = f.image->Name(kWorkingSlot);
    // Lossless for a captured case, as CaptureWorkingCase put a 16-bit position in this field.
    position = static_cast<int16_t>(f.image->Stamp(kWorkingSlot));
    answers = f.image->Answers(kWorkingSlot);
  } else {
    name[0] = kEmptyRecordMark;
  }
  // Runs in both cases, so without a stored case it is the caller's own answers that are
  // converted.
  for (auto& a : answers.bytes) {
    if (a == 15) a = kNotAnswered;
  }
  return holds;
}

bool RestoreWorkingCase(PatientName& name, CaseProfile& answers, int16_t& position) {
  return RestoreWorkingCase(TheDossiers(), name, answers, position);
}

void CaptureWorkingCase(DossierFile& f, CaseState& c, const Questionnaire& q) {
  if (!f.image || !f.recordsAvailable) return;
  PatientName name;
  CaseProfile answers;
  int16_t position = 0;
  GetCaseProfile(c, q, name, answers, position);
  if (!c.profileModified) return;
  DossierImage& image = *f.image;
  image.SetName(kWorkingSlot, name);
  image.SetStamp(kWorkingSlot, position);
  image.SetAnswers(kWorkingSlot, answers);
  // The pending change passes from the case to the file: this flag is cleared only once the image
  // holds the answers. When the records are unavailable the early return leaves it set.
  c.profileModified = false;
  f.recordsModified = true;
}

std::string ExistingNameHeading() {
  return Utf8ToCp850("Un dossier existe déjà sous ce nom.");
}

std::string FullFileHeading() {
  return Utf8ToCp850("Il y a déjà 400 dossiers dans \"Dossiers.LSR\"");
}

std::string ConfirmReplaceText(const DossierImage& image, std::string_view heading, int slot) {
  // A record's line: label, its 20-character name, " du " and its date. Appended piece by
  // piece, as GCC 12 warns falsely (-Wrestrict) at -O3 on "literal" + temporary.
  const auto recordLine = [&](std::string_view label, int n) {
    const PatientName name = image.Name(n);
    std::string line(label);
    line.append(name.begin(), name.end());
    line += " du ";
    line += FormatRecordDate(image.Stamp(n));
    return line;
  };
  std::string text = "\x03";
  text += heading;
  text += '\x0D';
  text += recordLine("Remplacer: ", slot);
  text += '\x0D';
  // Both labels are 11 characters wide, so the names line up. The date is meaningful only after
  // FindRecordSlot has stamped the working record.
  text += recordLine("par      : ", kWorkingSlot);
  text += '\x0D';
  text += "\x03?";
  return text;
}

// Relies on the records being sorted by CompareNames: the search stops at the first name not below
// the working one, or at count + 1. For a name already stored, both fields of slot are that
// record.
SlotKind FindSlotFor(const DossierImage& image, RecordSlot& slot) {
  const int count = image.Count();
  int insert = 1;
  while (insert <= count && CompareNames(image, kWorkingSlot, insert) > 0) ++insert;
  slot.insertPos = insert;
  if (insert <= count && CompareNames(image, kWorkingSlot, insert) == 0) {
    slot.targetSlot = insert;
    return SlotKind::kSameName;
  }
  if (count < kMaxRecords) {
    slot.targetSlot = count + 1;
    return SlotKind::kNew;
  }
  // A full file offers its oldest record; the first one in list order wins a tie.
  int32_t oldest = std::numeric_limits<int32_t>::max();
  slot.targetSlot = 1;
  for (int n = 1; n <= count; ++n) {
    if (image.Stamp(n) < oldest) {
      oldest = image.Stamp(n);
      slot.targetSlot = n;
    }
  }
  // Taking out a record before the insertion point moves that point down one: with the oldest at
  // 10, place 200 becomes 199, and 401 becomes 400.
  if (slot.targetSlot < slot.insertPos) --slot.insertPos;
  return SlotKind::kOldest;
}

bool FindRecordSlot(DossierFile& f, const ConfirmReplaceFn& confirm, RecordSlot& slot) {
  DossierImage& image = *f.image;
  // Must precede the question, whose text can show this date, and the copy into the list, which
  // takes the stamp along.
  image.SetStamp(kWorkingSlot, static_cast<int32_t>(PackDosStamp(Now())));
  switch (FindSlotFor(image, slot)) {
    case SlotKind::kSameName:
      return confirm(ExistingNameHeading(), slot.targetSlot);
    case SlotKind::kOldest:
      return confirm(FullFileHeading(), slot.targetSlot);
    case SlotKind::kNew:
      break;
  }
  return true;
}

void PlaceWorkingRecord(DossierFile& f, const RecordSlot& slot) {
  DossierImage& image = *f.image;
  if (image.Count() < slot.targetSlot) image.SetCount(static_cast<int16_t>(image.Count() + 1));
  if (slot.targetSlot < slot.insertPos) {
    // Closes the gap upwards from the freed slot: target 10 and place 199 copy 11 to 10, then on
    // to 199 to 198. Ascending order reads each record before it is overwritten.
    for (int n = slot.targetSlot; n <= slot.insertPos - 1; ++n) image.CopyRecord(n + 1, n);
  } else if (slot.targetSlot > slot.insertPos) {
    // Opens a gap, last record first: with 5 records and place 3, 5 goes to 6, 4 to 5 and 3 to 4.
    // Ascending order would spread record 3 over the rest.
    for (int n = slot.targetSlot; n >= slot.insertPos + 1; --n) image.CopyRecord(n - 1, n);
  }
  image.CopyRecord(kWorkingSlot, slot.insertPos);
  RebuildLetterIndex(f);
}

bool HasCaseToStore(const DossierFile& f) {
  return f.image && f.recordsAvailable && f.image->FirstNameChar(kWorkingSlot) != kEmptyRecordMark;
}

void StoreWorkingCase(DossierFile& f, const StoreDialogs& dialogs) {
  if (!HasCaseToStore(f)) return;
  DossierImage& image = *f.image;
  // The working case as captured, put back when the program ends during the questions.
  std::array<uint8_t, kRecordBytes> captured;
  // The whole record is saved, because the loop overwrites both the name and the stamp with its
  // resume position.
  std::memcpy(captured.data(), image.Record(kWorkingSlot), kRecordBytes);
  while (image.FirstNameChar(kWorkingSlot) != kEmptyRecordMark) {
    const std::optional<PatientName> name = dialogs.askName();
    if (!name) {
      if (dialogs.aborted && dialogs.aborted()) {
        std::memcpy(image.Record(kWorkingSlot), captured.data(), kRecordBytes);
      } else {
        image.SetFirstNameChar(kWorkingSlot, kEmptyRecordMark);
      }
      break;
    }
    image.SetName(kWorkingSlot, *name);
    RecordSlot slot;
    // A refused replacement leaves the working record filled, so the loop asks for a name again.
    if (FindRecordSlot(f, dialogs.confirm, slot)) {
      PlaceWorkingRecord(f, slot);
      image.SetFirstNameChar(kWorkingSlot, kEmptyRecordMark);
    }
  }
  f.recordsModified = true;
}

void DeleteRecord(RecordsState& f, int n) {
  DossierImage& image = *f.image;
  const int count = image.Count();
  // Also covers an empty list, where the highlight is 1 and the count 0.
  if (n < 1 || n > count) return;
  for (int k = n; k < count; ++k) image.CopyRecord(k + 1, k);
  image.SetCount(static_cast<int16_t>(count - 1));
  f.recordsModified = true;
  RebuildLetterIndex(f);
}

std::string FormatRecordDate(int32_t stamp) {
  const DateTime t = UnpackDosStamp(static_cast<uint32_t>(stamp));
  char text[32];
  // The remainders keep each field to two digits, so the text is 14 characters for any stamp.
  std::snprintf(text, sizeof text, "%2d/%02d/%02d %2d:%02d", t.day % 100, t.month % 100,
                t.year % 100, t.hour % 100, t.minute % 100);
  return text;
}

bool WriteBeforeEnd(DossierFile& f, const RecordHooks& hooks,
                    const std::function<bool()>& leaveUnwritten) {
  if (f.leftUnwritten) return true;
  if (FlushDossierFile(f, hooks) == kDosOk) {
    f.failedEndWrites = 0;
    return true;
  }
  // The first failure only refuses to end. The counter is not reset when the user declines, so
  // each further failure in a row asks again; without a callback the answer is no.
  if (++f.failedEndWrites < 2) return false;
  f.leftUnwritten = leaveUnwritten && leaveUnwritten();
  return f.leftUnwritten;
}

void PeriodicSave(DossierFile& f, CaseState& c, const Questionnaire& q, const RecordHooks& hooks) {
  if (!f.recordsAvailable) return;
  CaptureWorkingCase(f, c, q);
  FlushDossierFile(f, hooks);
}

void SaveCase(DossierFile& f, CaseState& c, const Questionnaire& q, const StoreDialogs& dialogs,
              const RecordHooks& hooks) {
  if (!f.recordsAvailable) return;
  // Capture comes first because storing copies the working record; the flush comes last so that
  // one write holds both the stored case and the emptied working record.
  CaptureWorkingCase(f, c, q);
  StoreWorkingCase(f, dialogs);
  FlushDossierFile(f, hooks);
}

}  // namespace lisdor
