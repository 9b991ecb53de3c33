#pragma once
// Loads the data files of the current folder for the headless commands, in the order and
// with the checks of the program's start-up, and gathers what each loader reports.
// Writes nothing but the remedy cache when it must be rebuilt.

#include <optional>
#include <string>
#include <vector>

#include "analysis/remedy_data.h"
#include "questionnaire/load_report.h"
#include "records/dossier_file.h"
#include "records/mmh_file.h"
#include "records/record_messages.h"
#include "records/remedy_descriptions.h"

namespace lisdor::tool {

struct DataReport {
  std::vector<std::string> missing;     // names, in the order reported
  std::optional<QuestAnomaly> anomaly;  // of the questionnaire file
  std::vector<std::string> indexLines;  // index lines in error (code page 850)
  PassageLoad passage = PassageLoad::Missing;
  bool recordsChecked = false;
  int dossiers = 0;  // result of reading the records files where they are
  bool dossiersOnDisk = false;
  RecordsReading dossiersReading;
  std::vector<std::string> damagedAnswers;  // AnswerDamageNotes of the records read
  int mmh = 0;                              // result of opening the materia medica
  int mmhCount = 0;                         // the remedies it holds
  std::vector<RecordMessage> recordMessages;
  std::optional<RemedyLoad> remedies;              // set when the remedy table was loaded
  std::optional<RemedyDescriptions> descriptions;  // read when the materia medica opened

  // True when the comparison can run: nothing missing, no anomaly, a sound projection and a
  // materia medica that loaded with every remedy the comparison uses.
  bool CanCompare() const {
    return missing.empty() && !anomaly && passage == PassageLoad::Loaded && remedies && mmh == 0 &&
           mmhCount >= kMmhCapacity;
  }
};

// Loads the questionnaire with its index, Passage6.Dta, (with checkRecords) Dossiers.Lsr,
// MMH.Lsr with the remedies' descriptions and, when nothing is missing or faulty, the remedy
// table.
DataReport LoadDataFiles(bool checkRecords);

// Loads the questionnaire with its index alone, for the commands that only need its words.
// False, with the French reason in fault, when a file is missing or faulty.
bool LoadQuestionnaireAlone(std::string& fault);

// Reads the records of the current folder as start-up would, where they are: nothing is
// copied, written or renamed. The image stays in f (available when the result is 0).
int ReadDossiersInPlace(DossierFile& f, const RecordHooks& hooks, RecordsReading& reading);

// What reading found, in the tool's own words (UTF-8), one a line: where the records were
// read from when it was not Dossiers.Lsr, a damaged file and what start-up will do with it.
// fault says whether a line is a fault (for check).
struct ReadingNote {
  bool fault = true;
  std::string text;
};
std::vector<ReadingNote> ReadingNotes(const RecordsReading& reading);

// One line (UTF-8) for each damaged answer of the stored records (DamagedAnswers), naming the
// record and the symptom, and saying that it is read as not answered.
std::vector<std::string> AnswerDamageNotes(const DossierImage& image);

// The lines of a message-box text (code page 850): one per line break, centring marks dropped.
std::vector<std::string> MessageLines(const std::string& boxText);

}  // namespace lisdor::tool
