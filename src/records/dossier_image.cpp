/*
 * Gives typed access to the raw bytes of one image and packs two answers into each stored byte.
 * Multi-byte numbers are put together one byte at a time, low byte first, so the layout does not
 * depend on the machine. The accessors check neither slot number nor count, so the count of an
 * image read from disk must be validated before its records are walked. DamagedAnswers limits the
 * count itself, while BuildLetterIndex takes it as it stands.
 */
#include "records/dossier_image.h"

#include <algorithm>
#include <cstring>

#include "questionnaire/questionnaire_edition.h"

namespace lisdor {

namespace {

// Folds ASCII letters only; accented code page 850 bytes come back unchanged.
char UpCase(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

// Zero bytes give count 0 and no recorded edition, but the working record gets its empty mark only
// from InitEmptyImage.
DossierImage::DossierImage() : bytes_(kImageSize, 0) {}

// The view points into the image's own buffer: it changes with SetVersion and must not outlive the
// image.
std::string_view DossierImage::Version() const {
  return {reinterpret_cast<const char*>(bytes_.data()), kVersionBytes};
}

void DossierImage::SetVersion(std::string_view text) {
  for (size_t i = 0; i < kVersionBytes; ++i) {
    bytes_[i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
  }
}

int16_t DossierImage::Count() const {
  // The cast keeps the sign, so stored bytes FF FF read as -1 and a count can come back negative.
  return static_cast<int16_t>(bytes_[kCountOffset] | (bytes_[kCountOffset + 1] << 8));
}

void DossierImage::SetCount(int16_t count) {
  const auto u = static_cast<uint16_t>(count);
  bytes_[kCountOffset] = static_cast<uint8_t>(u & 0xFF);
  bytes_[kCountOffset + 1] = static_cast<uint8_t>(u >> 8);
}

PatientName DossierImage::Name(int n) const {
  PatientName name;
  std::memcpy(name.data(), Record(n), kNameBytes);
  return name;
}

void DossierImage::SetName(int n, const PatientName& name) {
  std::memcpy(Record(n), name.data(), kNameBytes);
}

int32_t DossierImage::Stamp(int n) const {
  const uint8_t* p = Record(n) + kStampOffset;
  // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would
  // reach the sign bit of an int.
  const uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
  return static_cast<int32_t>(u);
}

void DossierImage::SetStamp(int n, int32_t stamp) {
  uint8_t* p = Record(n) + kStampOffset;
  const auto u = static_cast<uint32_t>(stamp);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

CaseProfile DossierImage::Answers(int n) const {
  return UnpackAnswers(Record(n) + kAnswersOffset);
}

void DossierImage::SetAnswers(int n, const CaseProfile& answers) {
  PackAnswers(answers, Record(n) + kAnswersOffset);
}

void DossierImage::CopyRecord(int from, int to) {
  if (from != to) std::memmove(Record(to), Record(from), kRecordBytes);
}

void PackAnswers(const CaseProfile& answers, uint8_t* packed) {
  for (size_t k = 0; k < kPackedAnswerBytes; ++k) {
    // Answers 3 and 255 pack to 0x3F: the mask turns 255 into 15.
    const int high = answers.bytes[2 * k] & 0x0F;
    const int low = answers.bytes[2 * k + 1] & 0x0F;
    packed[k] = static_cast<uint8_t>((high << 4) | low);
  }
}

CaseProfile UnpackAnswers(const uint8_t* packed) {
  // The two answers of each packed byte, a nibble above 9 read as not answered.
  static constexpr auto kPairs = [] {
    // Built at compile time and indexed by the packed byte: 0x3C gives 3 and not answered, because
    // 12 is above the highest grade.
    std::array<std::array<uint8_t, 2>, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const int high = b >> 4, low = b & 0x0F;
      t[b][0] = static_cast<uint8_t>(high > kHighestGrade ? kNotAnswered : high);
      t[b][1] = static_cast<uint8_t>(low > kHighestGrade ? kNotAnswered : low);
    }
    return t;
  }();
  CaseProfile answers;
  for (size_t k = 0; k < kPackedAnswerBytes; ++k) {
    std::memcpy(&answers.bytes[2 * k], kPairs[packed[k]].data(), 2);
  }
  return answers;
}

std::vector<DamagedAnswer> DamagedAnswers(const DossierImage& image) {
  std::vector<DamagedAnswer> found;
  for (int n = 1; n <= std::clamp<int>(image.Count(), 0, kMaxRecords); ++n) {
    const uint8_t* packed = image.Record(n) + kAnswersOffset;
    for (size_t k = 0; k < kPackedAnswerBytes; ++k) {
      const int nibbles[2] = {packed[k] >> 4, packed[k] & 0x0F};
      for (int i = 0; i < 2; ++i) {
        if (nibbles[i] > kHighestGrade && nibbles[i] != kUnansweredNibble) {
          // Symptoms count from 1: the low nibble (i = 1) of byte k = 4 is symptom 10.
          found.push_back({n, static_cast<int>(2 * k) + i + 1, nibbles[i]});
        }
      }
    }
  }
  return found;
}

bool InNameCharSet(char c) {
  return c == ' ' || c == '#' || c == '$' || c == '-' || c == '_' || (c >= '0' && c <= '9') ||
         (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

LetterIndex BuildLetterIndex(const DossierImage& image) {
  LetterIndex index{};
  const int count = image.Count();
  // n is not reset between letters, so entries never decrease. It also stops at count, so letters
  // past the last name point at the last record: Adam, Durand, Martin give A 1, B to D 2, E to Z
  // 3.
  int n = 1;
  for (int letter = 0; letter < 26; ++letter) {
    const auto l = static_cast<unsigned char>('A' + letter);
    while (n < count && static_cast<unsigned char>(UpCase(image.FirstNameChar(n))) < l) ++n;
    index[letter] = static_cast<int16_t>(n);
  }
  return index;
}

bool HoldsWorkingCase(const DossierImage& image) {
  // In slot 0 the stamp field holds the resume position; an all-zero record fails here on position
  // 0 although it lacks the empty mark.
  const int32_t position = image.Stamp(kWorkingSlot);
  return image.FirstNameChar(kWorkingSlot) != kEmptyRecordMark && position >= 1 &&
         position <= kMaxSymptoms;
}

int DossierImage::Edition() const {
  // Edition 3 is stored as 03 FC. Two zero bytes fail the test, as the complement of 0 is FF.
  const uint8_t edition = bytes_[kEditionOffset];
  return static_cast<uint8_t>(~edition) == bytes_[kEditionOffset + 1] ? edition : 0;
}

void DossierImage::SetEdition(int edition) {
  bytes_[kEditionOffset] = static_cast<uint8_t>(edition);
  bytes_[kEditionOffset + 1] = static_cast<uint8_t>(~edition);
}

// Other bytes stay as they were; the zero count and the empty mark are what make old contents
// unreachable.
void InitEmptyImage(DossierImage& image) {
  image.SetVersion(kFileVersionText);
  image.SetEdition(kQuestionnaireEdition);
  image.SetCount(0);
  image.SetFirstNameChar(kWorkingSlot, kEmptyRecordMark);
}

}  // namespace lisdor
