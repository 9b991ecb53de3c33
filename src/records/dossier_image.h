#pragma once
// The 65,383-byte image of a records file (Dossiers.Lsr, MMH.Lsr): header, the working
// record in slot 0 and up to 400 stored records of 163 bytes, with accessors to read and
// build it. Does no file access, no input and no drawing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "questionnaire/case_state.h"

namespace lisdor {

inline constexpr size_t kImageHeaderSize = 20;
inline constexpr size_t kRecordBytes = 163;
inline constexpr int kMaxRecords = 400;
inline constexpr size_t kImageSize = kImageHeaderSize + (kMaxRecords + 1) * kRecordBytes;  // 65383
// The older layout without a working record.
inline constexpr size_t kImage17Size = kImageHeaderSize + kMaxRecords * kRecordBytes;  // 65220

inline constexpr size_t kVersionBytes = 11;
// Reserved bytes 11 and 12: the questionnaire edition of the answers and its complement.
inline constexpr size_t kEditionOffset = 11;
inline constexpr size_t kCountOffset = 18;
inline constexpr size_t kNameBytes = 20;
inline constexpr size_t kStampOffset = 20;
inline constexpr size_t kAnswersOffset = 24;
inline constexpr size_t kPackedAnswerBytes = 139;

// The version text that every file written by this program carries.
inline constexpr std::string_view kFileVersionText = "2.6 (00.08)";
// First name byte of an empty working record.
inline constexpr char kEmptyRecordMark = '@';
inline constexpr int kWorkingSlot = 0;

// Record numbers 1..count of the first record for each letter 'A'..'Z'.
using LetterIndex = std::array<int16_t, 26>;

class DossierImage {
 public:
  DossierImage();  // all bytes zero

  uint8_t* bytes() { return bytes_.data(); }
  const uint8_t* bytes() const { return bytes_.data(); }

  std::string_view Version() const;
  void SetVersion(std::string_view text);  // the first 11 characters, blank-padded
  // The questionnaire edition the header records, 0 when it records none (the zeros of an
  // older program, or bytes that are not an edition and its complement).
  int Edition() const;
  void SetEdition(int edition);
  int16_t Count() const;
  void SetCount(int16_t count);

  // Slot n: 0 the working record, 1..400 the stored records.
  uint8_t* Record(int n) { return bytes_.data() + kImageHeaderSize + n * kRecordBytes; }
  const uint8_t* Record(int n) const { return bytes_.data() + kImageHeaderSize + n * kRecordBytes; }

  PatientName Name(int n) const;
  void SetName(int n, const PatientName& name);
  char FirstNameChar(int n) const { return static_cast<char>(Record(n)[0]); }
  void SetFirstNameChar(int n, char c) { Record(n)[0] = static_cast<uint8_t>(c); }
  // A DOS date-time in a stored record, the position to resume at in the working record.
  int32_t Stamp(int n) const;
  void SetStamp(int n, int32_t stamp);
  // The 278 answers, unpacked (15 made 255).
  CaseProfile Answers(int n) const;
  void SetAnswers(int n, const CaseProfile& answers);
  void CopyRecord(int from, int to);

 private:
  std::vector<uint8_t> bytes_;
};

// Two answers per byte, the odd-numbered one in the high nibble; each stored as its low 4
// bits, so an unanswered symptom (255) becomes 15.
void PackAnswers(const CaseProfile& answers, uint8_t* packed);
// Each nibble as a byte, every 15 made 255. A nibble of 10 to 14, which no grade packs to, is
// damage and is read as not answered too, by the program, the exports and the checks alike.
CaseProfile UnpackAnswers(const uint8_t* packed);

inline constexpr int kHighestGrade = 9;
inline constexpr int kUnansweredNibble = 15;

// A stored answer packed as 10 to 14: the record (1..count), the symptom and the nibble.
struct DamagedAnswer {
  int record;
  int symptom;
  int nibble;
  bool operator==(const DamagedAnswer&) const = default;
};
// Every damaged answer of the stored records, in record and symptom order.
std::vector<DamagedAnswer> DamagedAnswers(const DossierImage& image);

// The characters a last stored name may start with: blank # $ - 0-9 A-Z _ a-z.
bool InNameCharSet(char c);

// One forward scan over the sorted names; every entry is 1 when there is no record.
LetterIndex BuildLetterIndex(const DossierImage& image);

// True when the working record holds a case to resume: a name not starting with "@" and a
// position 1..278.
bool HoldsWorkingCase(const DossierImage& image);

// A new empty image: current version text and questionnaire edition, no record, an empty
// working record.
void InitEmptyImage(DossierImage& image);

}  // namespace lisdor
