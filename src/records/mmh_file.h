#pragma once
// The materia-medica file MMH.Lsr: the remedy profiles, in the layout of the records file,
// only ever read. Does no input and no drawing; opening reports through a result.

#include <cstdint>

#include "questionnaire/case_state.h"
#include "records/dossier_file.h"

namespace lisdor {

// The number of remedies that the comparison uses, whatever the file's count.
inline constexpr int kMmhCapacity = 398;
inline int MmhCapacity() { return kMmhCapacity; }

inline constexpr std::string_view kMmhName = "MMH.Lsr";

// Loads and checks MMH.Lsr; a missing file gives an empty list. Never writes anything.
// Returns 0 when the remedies are available, else the failing result (reported when the
// user can act on it).
int OpenMmhFile(MmhFile& f, const RecordHooks& hooks);
int OpenMmhFile();
void FreeMmhFile(MmhFile& f);
void FreeMmhFile();

// DOS packed date-time of "MMH.Lsr", or 0 when it cannot be opened.
uint32_t MmhFileStamp();

// Name and unpacked answers (15 made 255) of remedy record n (1-based) of the image in memory.
// A number outside the records held gives a name of full stops and no answers.
void GetMmhRecord(int n, PatientName& name, CaseProfile& answers);
void GetMmhRecord(const MmhFile& f, int n, PatientName& name, CaseProfile& answers);

// The case kept in the working record of MMH.Lsr, as RestoreWorkingCase gives it.
bool RestoreMmhWorking(PatientName& name, CaseProfile& answers, int16_t& position);

}  // namespace lisdor
