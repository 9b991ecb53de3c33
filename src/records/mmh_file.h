#pragma once
// The materia-medica file MMH.Lsr: the remedy profiles, in the layout of the records file,
// only ever read. Does no input and no drawing; opening reports through a result.

#include <cstdint>

#include "questionnaire/case_state.h"

namespace lisdor {

// The number of remedies that the comparison uses, whatever the file's count.
inline constexpr int kMmhCapacity = 398;
inline int MmhCapacity() { return kMmhCapacity; }

// DOS packed date-time of "MMH.Lsr", or 0 when it cannot be opened.
uint32_t MmhFileStamp();

// Name and unpacked answers (15 made 255) of remedy record n (1-based) of the image in memory.
void GetMmhRecord(int n, PatientName& name, CaseProfile& answers);

}  // namespace lisdor
