#pragma once
// The materia-medica file MMH.Lsr built from the remedies: the records-file image with the
// version text, the count, an empty working record and one record per remedy.

#include <cstdint>
#include <string>
#include <vector>

#include "tool/data/remedy_source.h"

namespace lisdor::data {

// The stamp of every remedy record: 1 August 2000 at midnight, so that builds repeat.
inline constexpr int32_t kRemedyStamp = ((2000 - 1980) << 25) | (8 << 21) | (1 << 16);

// The 65,383 bytes of MMH.Lsr; the remedies must be sorted already.
std::string BuildMmhImage(const std::vector<RemedySource>& remedies);

}  // namespace lisdor::data
