#pragma once
// Records brought in from outside the program (a file exported from another folder): each
// is stored among the sorted records by the rules of a store, with its own stamp, and the
// working record stays as it was. Does no file access, no input and no drawing.

#include <cstdint>

#include "questionnaire/case_state.h"
#include "records/dossier_file.h"

namespace lisdor {

struct IncomingRecord {
  PatientName name;   // code page 850, '.' after the name
  int32_t stamp = 0;  // DOS date-time
  CaseProfile answers;
};

// When an incoming record may take the place of a stored one.
struct ImportRules {
  bool replaceSameName = false;  // a record of the same name
  bool replaceOldest = false;    // the oldest record of a full file
};

enum class ImportOutcome {
  kAdded,
  kReplacedSameName,
  kReplacedOldest,
  kSkippedSameName,  // a record of that name exists and may not be replaced
  kSkippedFull,      // 400 records are stored and the oldest may not be replaced
};

// Stores the record when the rules let it; the image is then marked modified. The records
// must be available.
ImportOutcome ImportRecord(DossierFile& f, const IncomingRecord& record, const ImportRules& rules);

}  // namespace lisdor
