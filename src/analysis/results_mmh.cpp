// Remedy names from the materia-medica file in memory.
#include "analysis/results_text.h"
#include "records/mmh_file.h"

namespace lisdor {

PatientName MmhRemedyName(int n) {
  PatientName name;
  CaseProfile answers;
  GetMmhRecord(n, name, answers);
  return name;
}

}  // namespace lisdor
