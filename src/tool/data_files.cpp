/*
 * Loads the data files for the command-line tool and turns what the loaders report into values and
 * French sentences that a command can print. LoadDataFiles fills one DataReport step by step, with
 * callbacks that append to it while the loaders run, and fills the shared questionnaire, remedy
 * and materia medica objects on the way. The remaining functions serve commands that need only the
 * records, only the questionnaire, or the text of a message.
 */
#include "tool/data_files.h"

#include <filesystem>
#include <system_error>

#include "platform/file_names.h"
#include "platform/printable_text.h"
#include "questionnaire/quest_loader.h"
#include "questionnaire/questionnaire.h"
#include "records/dossier_file.h"
#include "records/mmh_file.h"
#include "records/records_disk.h"
#include "tool/dossiers_format.h"

namespace lisdor::tool {

int ReadDossiersInPlace(DossierFile& f, const RecordHooks& hooks, RecordsReading& reading) {
  // Starts from a fresh object, so nothing of an earlier reading stays in f. After a failure the
  // image exists but recordsAvailable is not set here.
  f = DossierFile{};
  f.image = std::make_unique<DossierImage>();
  const int result = ReadDossierFiles(*f.image, hooks, reading);
  if (result == 0) {
    RebuildLetterIndex(f);
    f.recordsAvailable = true;
  }
  return result;
}

std::vector<ReadingNote> ReadingNotes(const RecordsReading& r) {
  const auto quoted = [](std::string_view name) { return "\"" + std::string(name) + "\""; };
  std::vector<ReadingNote> notes;
  // Reading from the backup is a fault, since newer records may be lost; reading a complete
  // "Dossiers.New" is only a remark, hence false in its note.
  if (r.fromBackup) {
    notes.push_back({true,
                     "Le fichier \"Dossiers.Lsr\" manque ou est vide : les dossiers sont "
                     "lus dans \"Dossiers.Bak\", d'où lisdor les reprendra au démarrage."});
  } else if (r.source == kDossiersNew) {
    notes.push_back({false,
                     "Le fichier \"Dossiers.Lsr\" manque : les dossiers sont lus dans "
                     "\"Dossiers.New\", complet, qui le remplacera au démarrage."});
  }
  // Independent of the notes above: a reading can yield both a note on its source and one on
  // damage.
  if (!r.damaged.empty()) {
    std::string text =
        "Le fichier " + quoted(r.damaged) + " est abîmé : ses dossiers entiers sont lus";
    if (r.joinedFromBackup > 0) {
      text +=
          ", avec " + std::to_string(r.joinedFromBackup) + " dossier(s) repris de \"Dossiers.Bak\"";
    }
    text += ". Rien n'a été modifié ; au démarrage, lisdor le conservera sous " +
            quoted(FreeDamagedName()) + ".";
    notes.push_back({true, text});
  }
  return notes;
}

std::vector<std::string> AnswerDamageNotes(const DossierImage& image) {
  std::vector<std::string> notes;
  for (const DamagedAnswer& d : DamagedAnswers(image)) {
    notes.push_back("Le dossier " + QuotedInput(PatientNameText(image.Name(d.record))) +
                    " : la réponse au symptôme " + std::to_string(d.symptom) +
                    " est abîmée (valeur " + std::to_string(d.nibble) +
                    ") ; elle est lue comme sans réponse.");
  }
  return notes;
}

namespace {

int CheckDossiersInPlace(const RecordHooks& hooks, DataReport& r) {
  // With an error code, exists reports a failure as false instead of throwing.
  std::error_code ec;
  r.dossiersOnDisk = std::filesystem::exists(ResolveName(kDossiersName), ec);
  const int result = ReadDossiersInPlace(TheDossiers(), hooks, r.dossiersReading);
  // The notes must be made before the image is released on the next line; they are plain strings
  // and outlive it.
  if (result == 0) r.damagedAnswers = AnswerDamageNotes(*TheDossiers().image);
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
  // The callbacks hold a reference to r, so hooks and missing must not outlive this call.
  hooks.report = [&r](const RecordMessage& m) { r.recordMessages.push_back(m); };

  r.anomaly = LoadQuestionnaire(TheQuestionnaire(), missing,
                                [&r](std::string_view line) { r.indexLines.emplace_back(line); });
  RemedyData& data = TheRemedyData();
  r.passage = LoadPassageTable(data, missing);
  if (checkRecords) {
    r.recordsChecked = true;
    r.dossiers = CheckDossiersInPlace(hooks, r);
  }
  r.mmh = OpenMmhFile(TheMmh(), hooks);
  // The count is asked for only after a successful opening; otherwise it stays 0 and CanCompare is
  // false.
  r.mmhCount = r.mmh == 0 ? TheMmh().Count() : 0;
  if (r.mmh == 0) r.descriptions = ReadRemedyDescriptions(TheMmh());
  // The remedy table is loaded last because it depends on the files before it. If one is missing
  // or faulty, remedies stays empty, which tells "not tried" from a load result.
  if (r.missing.empty() && !r.anomaly && r.passage == PassageLoad::Loaded) {
    r.remedies = LoadRemedyTable(data);
  }
  return r;
}

bool LoadQuestionnaireAlone(std::string& fault) {
  std::string missing;
  const auto anomaly = LoadQuestionnaire(
      TheQuestionnaire(), [&](std::string_view name) { missing += " " + std::string(name); },
      [](std::string_view) {});
  // An anomaly takes precedence over missing files in the message; either one makes the result
  // false.
  if (anomaly) {
    fault = "le questionnaire est défectueux (voir lisdor-tool check)";
  } else if (!missing.empty()) {
    fault = "fichier absent :" + missing;
  }
  return !anomaly && missing.empty();
}

std::vector<std::string> MessageLines(const std::string& boxText) {
  // Begins with one line, so an empty text gives one empty line and back() always has an element.
  // A CR opens the next line, and '\x03' is the centring mark that is dropped.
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
