#include "tool/data_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/file_names.h"
#include "questionnaire/quest_loader.h"
#include "questionnaire/questionnaire.h"
#include "records/dossier_file.h"
#include "records/mmh_file.h"

namespace lisdor::tool {

namespace fs = std::filesystem;

int OpenDossiersOnCopy(DossierFile& f, const RecordHooks& hooks, bool& onDisk) {
  const fs::path here = fs::current_path();
  std::error_code ec;
  onDisk = fs::exists(here / ResolveName(kDossiersName), ec);
  std::string pattern = (fs::temp_directory_path() / "lisdor-check-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 0;
  const fs::path copy = pattern;
  for (std::string_view name : {kDossiersName, kDossiersNew, kDossiersBackup}) {
    const fs::path from = here / ResolveName(name);
    if (!fs::exists(from, ec)) continue;
    fs::copy_file(from, copy / name, ec);
    fs::permissions(copy / name, fs::status(from, ec).permissions(), ec);
  }
  fs::current_path(copy, ec);
  if (ec) {
    // Never open the records file of the data folder itself.
    fs::remove_all(copy, ec);
    return 0;
  }
  const int result = OpenDossierFile(f, hooks);
  fs::current_path(here, ec);
  fs::remove_all(copy, ec);
  return result;
}

namespace {

int CheckDossiersOnCopy(const RecordHooks& hooks, bool& onDisk) {
  const int result = OpenDossiersOnCopy(TheDossiers(), hooks, onDisk);
  FreeDossierFile(TheDossiers());
  return result;
}

}  // namespace

DataReport LoadDataFiles(bool checkRecords) {
  DataReport r;
  const MissingFileReport missing = [&r](std::string_view name) {
    r.missing.emplace_back(name.substr(0, 15));
  };
  RecordHooks hooks;
  hooks.report = [&r](const RecordMessage& m) { r.recordMessages.push_back(m); };

  r.anomaly = LoadQuestionnaire(TheQuestionnaire(), missing,
                                [&r](std::string_view line) { r.indexLines.emplace_back(line); });
  RemedyData& data = TheRemedyData();
  r.passage = LoadPassageTable(data, missing);
  if (checkRecords) {
    r.recordsChecked = true;
    r.dossiers = CheckDossiersOnCopy(hooks, r.dossiersOnDisk);
  }
  r.mmh = OpenMmhFile(TheMmh(), hooks);
  r.mmhCount = r.mmh == 0 ? TheMmh().Count() : 0;
  if (r.mmh == 0) r.descriptions = ReadRemedyDescriptions(TheMmh());
  if (r.missing.empty() && !r.anomaly && r.passage == PassageLoad::Loaded) {
    r.remedies = LoadRemedyTable(data);
  }
  return r;
}

std::vector<std::string> MessageLines(const std::string& boxText) {
  std::vector<std::string> lines(1);
  for (char c : boxText) {
    if (c == '\r') {
      lines.emplace_back();
    } else if (c != '\x03') {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace lisdor::tool
