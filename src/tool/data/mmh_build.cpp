/*
 * Fills a records-file image in memory, first the empty working record and then the remedies in
 * the order given, and returns its bytes.
 */
#include "tool/data/mmh_build.h"

#include "records/dossier_image.h"

namespace lisdor::data {

std::string BuildMmhImage(const std::vector<RemedySource>& remedies) {
  DossierImage image;
  InitEmptyImage(image);
  // The working record holds no case: "@", no position, nothing answered.
  PatientName empty;
  empty.fill(' ');
  empty[0] = kEmptyRecordMark;
  image.SetName(kWorkingSlot, empty);
  image.SetStamp(kWorkingSlot, 0);
  image.SetAnswers(kWorkingSlot, CaseProfile());
  image.SetCount(static_cast<int16_t>(remedies.size()));
  for (size_t i = 0; i < remedies.size() && i < static_cast<size_t>(kMaxRecords); ++i) {
    // The position in the list becomes the record number, so the caller's order decides it.
    const int n = static_cast<int>(i + 1);
    image.SetName(n, PaddedName(remedies[i].name));
    image.SetStamp(n, kRemedyStamp);
    image.SetAnswers(n, remedies[i].answers);
  }
  // The explicit size keeps zero bytes from ending the string early.
  return std::string(reinterpret_cast<const char*>(image.bytes()), kImageSize);
}

}  // namespace lisdor::data
