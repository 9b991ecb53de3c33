// The remedy table built from the materia-medica file in memory.
#include "analysis/remedy_data.h"
#include "records/mmh_file.h"

namespace lisdor {

RemedyLoad LoadRemedyTable(RemedyData& data) {
  return LoadRemedyTable(data, MmhFileStamp(), MmhCapacity(), [](int n, CaseProfile& answers) {
    PatientName name;
    GetMmhRecord(n, name, answers);
  });
}

}  // namespace lisdor
