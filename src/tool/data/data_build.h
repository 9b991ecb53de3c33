#pragma once
// Builds the data files of the program from their sources: the questionnaire, the index,
// the materia medica, the projection and the remedies' descriptions. The same sources give the same
// bytes.

#include <string>
#include <vector>

#include "tool/data/build_log.h"
#include "tool/data/passage_build.h"
#include "tool/data/quest_source.h"
#include "tool/data/remedy_source.h"

namespace lisdor::data {

inline constexpr const char* kBuiltFiles[] = {"QUEST-fr.Txt", "INDEX-fr.Txt", "MMH.Lsr",
                                              "Passage6.Dta", "MATMED-fr.Txt"};

struct BuiltData {
  BuildLog log;
  QuestSource quest;
  std::vector<RemedySource> remedies;
  // The bytes of each file, in the order of kBuiltFiles.
  std::string questFile, indexFile, mmhFile, passageFile, descriptionsFile;
  double passageBound = 0;
  double explained = 0;
};

// Reads sourceDir/questionnaire.txt, sourceDir/index.txt and sourceDir/remedies/*.txt (in
// name order). When the log holds errors the files are not to be written.
BuiltData BuildData(const std::string& sourceDir, const PassageOptions& options = {});

// Reads and parses sourceDir/questionnaire.txt.
QuestSource ReadQuestSource(const std::string& sourceDir, BuildLog& log);

// Parses sourceDir/remedies/*.txt in name order, adding to remedies: parsed, not finished
// (neither sorted nor checked for count). An unreadable folder or file goes into the log.
void ReadRemedySources(const std::string& sourceDir, const QuestSource& quest,
                       std::vector<RemedySource>& remedies, BuildLog& log);

// The descriptions file: one line for each remedy that has a description, in the order of
// the materia medica, CR LF after each.
std::string BuildDescriptionsFile(const std::vector<RemedySource>& remedies);

// Writes the files into outDir; false with a message in the log on a write failure.
bool WriteData(const BuiltData& data, const std::string& outDir, BuildLog& log);

}  // namespace lisdor::data
