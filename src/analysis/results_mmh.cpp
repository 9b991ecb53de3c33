// Remedy names from the materia-medica file in memory.
#include "analysis/results_text.h"
#include "records/dossier_file.h"
#include "records/mmh_file.h"

namespace lisdor {

PatientName MmhRemedyName(int n) {
  const MmhFile& f = TheMmh();
  // The name alone, without unpacking the answers, for the records held.
  if (f.image && n >= 1 && n <= f.Count()) return f.image->Name(n);
  PatientName name;
  CaseProfile answers;
  GetMmhRecord(n, name, answers);
  return name;
}

}  // namespace lisdor
