/*
 * Builds the data files in memory from their text sources, writes them out, and holds the command
 * that does both. Faults from the stages go into the log carried by the result. The build stops on
 * a fault at two points: after the questionnaire, because the index and the remedies are parsed
 * against it, and before the binary images, which are made from the finished remedies. Writing is
 * a separate step that the command takes with an empty log, so a fault in the sources leaves the
 * output folder untouched.
 */
#include "tool/data/data_build.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/printable_text.h"
#include "records/remedy_descriptions.h"
#include "tool/data/index_source.h"
#include "tool/data/mmh_build.h"
#include "tool/data/source_text.h"
#include "tool/number_argument.h"
#include "tool/tool_commands.h"

namespace lisdor::data {

namespace fs = std::filesystem;

QuestSource ReadQuestSource(const std::string& sourceDir, BuildLog& log) {
  const std::string path = sourceDir + "/questionnaire.txt";
  auto text = ReadWholeFile(path);
  if (!text) {
    log.Error(path, 0, "fichier illisible");
    return {};
  }
  return ParseQuestSource(*text, path, log);
}

void ReadRemedySources(const std::string& sourceDir, const QuestSource& quest,
                       std::vector<RemedySource>& remedies, BuildLog& log) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(sourceDir + "/remedies", ec)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  }
  // With the error code, a folder that cannot be opened gives an end iterator: the loop is skipped
  // and the fault is logged here instead of being thrown.
  if (ec) log.Error(sourceDir + "/remedies", 0, "dossier illisible");
  // A directory is listed in no specified order; sorting gives the same parse order and the same
  // order of messages from one run to the next.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    if (auto text = ReadWholeFile(file)) {
      ParseRemedyFile(*text, file, quest, remedies, log);
    } else {
      log.Error(file, 0, "fichier illisible");
    }
  }
}

BuiltData BuildData(const std::string& sourceDir, const PassageOptions& options) {
  BuiltData d;
  d.quest = ReadQuestSource(sourceDir, d.log);
  if (!d.log.Ok()) return d;
  CheckQuestLines(d.quest, d.log);
  d.questFile = JoinCrLf(d.quest.lines);

  const std::string indexPath = sourceDir + "/index.txt";
  if (auto text = ReadWholeFile(indexPath)) {
    const auto lines = BuildIndexLines(*text, indexPath, d.quest, d.log);
    CheckIndexLines(lines, d.log);
    d.indexFile = JoinCrLf(lines);
  } else {
    d.log.Error(indexPath, 0, "fichier illisible");
  }

  ReadRemedySources(sourceDir, d.quest, d.remedies, d.log);
  // Reached even when the index had faults, so that one run reports index and remedy faults
  // together; the return below keeps a faulty set away from the image builders.
  FinishRemedies(d.remedies, d.log);
  if (!d.log.Ok()) return d;
  d.mmhFile = BuildMmhImage(d.remedies);
  d.descriptionsFile = BuildDescriptionsFile(d.remedies);

  std::vector<CaseProfile> profiles;
  // Taken after FinishRemedies, so the projection is built from the same remedies, in the same
  // order, as the materia medica image.
  for (const RemedySource& r : d.remedies) profiles.push_back(r.answers);
  const PassageBuild passage = BuildPassage(profiles, options);
  // Copied with an explicit size, since the table is binary and a zero byte in it must not end the
  // string.
  d.passageFile.assign(reinterpret_cast<const char*>(passage.table.bytes.data()), kPassageFileSize);
  d.passageBound = passage.bound;
  d.explained = passage.explained;
  return d;
}

std::string BuildDescriptionsFile(const std::vector<RemedySource>& remedies) {
  std::vector<std::string> lines;
  for (const RemedySource& r : remedies) {
    if (!r.description.empty()) lines.push_back(DescriptionLine(PaddedName(r.name), r.description));
  }
  return JoinCrLf(lines);
}

bool WriteData(const BuiltData& data, const std::string& outDir, BuildLog& log) {
  const std::string* contents[] = {&data.questFile, &data.indexFile, &data.mmhFile,
                                   &data.passageFile, &data.descriptionsFile};
  // The two arrays are paired by position: contents[i] goes into kBuiltFiles[i]. The assertion
  // catches a difference in count but not in order.
  static_assert(std::size(contents) == std::size(kBuiltFiles));
  // A folder that is not there is said once, not once for each file.
  std::error_code error;
  if (!std::filesystem::is_directory(outDir, error)) {
    log.Error(outDir, 0, "dossier introuvable");
    return false;
  }
  bool ok = true;
  for (size_t i = 0; i < std::size(contents); ++i) {
    const std::string path = outDir + "/" + kBuiltFiles[i];
    if (!WriteWholeFile(path, *contents[i])) {
      log.Error(path, 0, "écriture impossible");
      // The loop goes on after a failure, so each file that cannot be written gets its own
      // message.
      ok = false;
    }
  }
  return ok;
}

}  // namespace lisdor::data

namespace lisdor::tool {

int RunBuildData(const Args& args) {
  std::string source = "data/source", out = "data";
  data::PassageOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    // An option given last has no value to take, so it falls through to the unknown argument
    // message.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--source" && hasValue) {
      source = args[++i];
    } else if (args[i] == "--out" && hasValue) {
      out = args[++i];
    } else if ((args[i] == "--weight-power" || args[i] == "--whitening") && hasValue) {
      // Read without moving i, so that the message can still name the option; i passes over the
      // value once it is accepted.
      const std::optional<double> value = ParseDecimal(args[i + 1]);
      if (!value) {
        std::fprintf(stderr, "lisdor-tool build-data : %s demande un nombre, pas %s\n",
                     args[i].c_str(), QuotedInput(args[i + 1]).c_str());
        return 2;
      }
      (args[i] == "--weight-power" ? options.weightPower : options.whitening) = *value;
      ++i;
    } else {
      std::fprintf(stderr, "lisdor-tool build-data : argument inconnu %s\n",
                   QuotedInput(args[i]).c_str());
      return 2;
    }
  }
  data::BuiltData built = data::BuildData(source, options);
  // WriteData adds its faults to the same log, so the test below covers building and writing
  // alike: 1 for either, while bad arguments have already returned 2.
  if (built.log.Ok()) data::WriteData(built, out, built.log);
  if (!built.log.Ok()) {
    for (const std::string& e : built.log.Errors()) std::fprintf(stderr, "%s\n", e.c_str());
    std::fprintf(stderr, "build-data : %zu erreur(s), rien n'est écrit\n",
                 built.log.Errors().size());
    return 1;
  }
  std::printf(
      "build-data : %d symptômes, %zu remèdes, borne des sommes %.0f (au plus %.0f), "
      "variance retenue %s %%\n",
      static_cast<int>(built.quest.keys.size()), built.remedies.size(), built.passageBound,
      data::kSumBound, FrenchDecimal(100 * built.explained, 1).c_str());
  std::printf("écrits dans %s :", out.c_str());
  for (const char* name : data::kBuiltFiles) std::printf(" %s", name);
  std::printf("\n");
  return 0;
}

}  // namespace lisdor::tool
