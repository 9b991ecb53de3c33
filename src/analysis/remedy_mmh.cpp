// The remedy table built from the materia-medica file in memory.
#include "analysis/remedy_data.h"
#include "records/mmh_file.h"

namespace lisdor {

RemedyLoad LoadRemedyTable(RemedyData& data) {
  const MmhFile& mmh = TheMmh();
  if (!mmh.image || !mmh.recordsAvailable || mmh.Count() == 0) {
    // A materia medica refused, faulty or empty gives nothing to build from.
    ClearRemedyTable(data, MmhCapacity());
    data.remediesLoaded = false;
    return RemedyLoad::NotBuilt;
  }
  return LoadRemedyTable(data, MmhCapacity(), MmhRemedyAnswers);
}

void MmhRemedyAnswers(int n, CaseProfile& answers) {
  PatientName name;
  GetMmhRecord(n, name, answers);
}

}  // namespace lisdor
