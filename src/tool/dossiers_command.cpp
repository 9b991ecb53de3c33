// lisdor-tool dossiers: the patient records listed, exported as JSON or CSV, and imported
// from a JSON export by the rules of a store, under the folder's records lock.
#include <cstdio>
#include <optional>

#include "platform/cp850.h"
#include "platform/printable_text.h"
#include "questionnaire/questionnaire.h"
#include "questionnaire/questionnaire_edition.h"
#include "records/dossier_file.h"
#include "records/record_edition.h"
#include "records/record_import.h"
#include "records/records_lock.h"
#include "tool/data_files.h"
#include "tool/dossiers_format.h"
#include "tool/tool_commands.h"
#include "tool/tool_streams.h"

namespace lisdor::tool {

namespace {

constexpr const char* kUsage =
    "usage : lisdor-tool dossiers list\n"
    "        lisdor-tool dossiers export [--json | --csv]\n"
    "        lisdor-tool dossiers import FICHIER [--replace] [--replace-oldest]\n"
    "  FICHIER : un export JSON, ou « - » pour l'entrée standard\n";

int BadArguments(const std::string& why) {
  std::fprintf(stderr, "lisdor-tool dossiers : %s\n%s", why.c_str(), kUsage);
  // Status 2 stands for a wrong command line, 1 for a command that was understood but failed.
  return 2;
}

// The records' messages on standard error, one line per line of their box.
RecordHooks ErrorHooks() {
  RecordHooks hooks;
  hooks.report = [](const RecordMessage& m) {
    std::string text;
    for (const std::string& line : MessageLines(m.text)) {
      // The box lines are joined by blanks into one line of output, and converted because the
      // messages are held in code page 850.
      if (!text.empty()) text += ' ';
      text += Cp850ToUtf8(line);
    }
    std::fprintf(stderr, "lisdor-tool dossiers : %s\n", text.c_str());
  };
  return hooks;
}

void Print(const std::string& text) {
  // Writes by length, so a '%' or a zero byte in the text goes out unchanged.
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// Writes the records of the folder in a format, read as the program reads them, where they
// are, without writing anything there; what the reading found goes to standard error.
int ShowRecords(std::string (*format)(const DossierImage&)) {
  DossierFile f;
  RecordsReading reading;
  if (ReadDossiersInPlace(f, ErrorHooks(), reading) != 0) return 1;
  // Notes go to standard error so that standard output holds nothing but the list or export, which
  // can then be redirected to a file.
  for (const ReadingNote& note : ReadingNotes(reading)) {
    std::fprintf(stderr, "lisdor-tool dossiers : %s\n", note.text.c_str());
  }
  for (const std::string& note : AnswerDamageNotes(*f.image)) {
    std::fprintf(stderr, "lisdor-tool dossiers : %s\n", note.c_str());
  }
  Print(format(*f.image));
  return 0;
}

std::string Quoted(const PatientName& name) {
  return QuotedInput(PatientNameText(name));
}

// Reads and parses the whole input before taking the lock, so a faulty file ends the command with
// the records untouched and no lock held. From the lock on, each way out has to release it.
int Import(const std::string& file, const ImportRules& rules) {
  std::string text;
  if (!ReadWholeInput(file, "lisdor-tool dossiers import", text)) return 1;
  std::vector<IncomingRecord> records;
  std::string error;
  int edition = 0;
  if (!ReadRecordsJson(text, records, error, &edition)) {
    const std::string source = file == "-" ? "entrée standard" : QuotedInput(file);
    std::fprintf(stderr, "lisdor-tool dossiers import : %s : %s. Rien n'a été écrit.\n",
                 source.c_str(), error.c_str());
    return 1;
  }

  const int lock = TakeRecordsLock();
  if (lock != 0) {
    // A lock held elsewhere has its own message; the other branch gives the cause of any other
    // failure to take it.
    if (lock == kRecordsLockHeld) {
      std::fprintf(stderr, "lisdor-tool dossiers import : %s\n",
                   Cp850ToUtf8(RecordsLockedText()).c_str());
    } else {
      std::fprintf(stderr,
                   "lisdor-tool dossiers import : le verrou %s ne peut pas être pris : %s. "
                   "Rien n'a été écrit.\n",
                   std::string(kRecordsLockName).c_str(), RecordsLockFault(lock).c_str());
    }
    return 1;
  }
  // Answers of another edition come through the same table as a file of that edition.
  WithdrawnAnswers withdrawn;
  withdrawn.fromEdition = edition;
  // The answers are adjusted in the incoming records before any of them reaches the dossier file.
  // The name is converted because the message built from these notes is in code page 850, like
  // those that ErrorHooks prints.
  for (IncomingRecord& r : records) {
    NoteWithdrawn(withdrawn, Utf8ToCp850(PatientNameText(r.name)),
                  WithdrawChangedAnswers(r.answers, edition));
  }
  const RecordHooks hooks = ErrorHooks();
  DossierFile f;
  // Opened under the lock, so that the records read here are the ones the import changes and
  // writes back.
  if (OpenDossierFile(f, hooks) != 0) {
    ReleaseRecordsLock();
    return 1;
  }
  int added = 0, replaced = 0, skipped = 0;
  for (const IncomingRecord& r : records) {
    // A skipped record does not stop the import or change the exit status: the others still go in,
    // and the final counts show how many were passed over.
    switch (ImportRecord(f, r, rules)) {
      case ImportOutcome::kAdded:
        ++added;
        break;
      // Both kinds of replacement share one count; the summary does not tell them apart.
      case ImportOutcome::kReplacedSameName:
      case ImportOutcome::kReplacedOldest:
        ++replaced;
        break;
      case ImportOutcome::kSkippedSameName:
        ++skipped;
        std::fprintf(stderr,
                     "lisdor-tool dossiers import : un dossier existe déjà sous le nom %s : "
                     "passé (--replace le remplace).\n",
                     Quoted(r.name).c_str());
        break;
      case ImportOutcome::kSkippedFull:
        ++skipped;
        std::fprintf(stderr,
                     "lisdor-tool dossiers import : il y a déjà 400 dossiers : %s passé "
                     "(--replace-oldest remplace le plus ancien).\n",
                     Quoted(r.name).c_str());
        break;
    }
  }
  // The lock is kept until the flush is over, then released whether it succeeded or not, before
  // the result is looked at.
  const int flushed = FlushDossierFile(f, hooks);
  ReleaseRecordsLock();
  if (flushed != 0) return 1;
  // Withdrawn answers and the summary are reported only once the records have been flushed, so a
  // failed import prints no counts.
  if (withdrawn.answers > 0) hooks.report(WithdrawnAnswersMessage(withdrawn));
  std::printf("%d dossier(s) ajouté(s), %d remplacé(s), %d passé(s).\n", added, replaced, skipped);
  return 0;
}

}  // namespace

// The first argument selects the action, and the arguments are checked in full before any file is
// read.
int RunDossiers(const Args& args) {
  if (args.empty()) return BadArguments("il manque list, export ou import");
  const std::string& what = args[0];
  if (what == "list") {
    if (args.size() > 1) return BadArguments("argument inconnu " + QuotedInput(args[1]));
    return ShowRecords(RecordsList);
  }
  if (what == "export") {
    // JSON is the default, so a bare "export" and "export --json" do the same.
    std::string (*format)(const DossierImage&) = RecordsJson;
    if (args.size() > 2) return BadArguments("un seul format à la fois : --json ou --csv");
    if (args.size() == 2) {
      if (args[1] == "--csv") {
        // The symptoms' words when the questionnaire can be read; the grades in any case.
        format = [](const DossierImage& image) {
          std::string fault;
          // The load fills TheQuestionnaire before its address is passed. When it fails, the null
          // pointer asks for a CSV without the symptoms' words, and the reason in fault is not
          // shown.
          return RecordsCsv(image, LoadQuestionnaireAlone(fault) ? &TheQuestionnaire() : nullptr);
        };
      } else if (args[1] != "--json") {
        return BadArguments("argument inconnu " + QuotedInput(args[1]));
      }
    }
    return ShowRecords(format);
  }
  if (what == "import") {
    std::optional<std::string> file;
    ImportRules rules;
    // Options and the file name may come in any order.
    for (size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--replace") {
        rules.replaceSameName = true;
      } else if (args[i] == "--replace-oldest") {
        // A lone "-" is accepted as the file name, for standard input, because its size is 1; "-x"
        // is an unknown option. A second file name is refused as well, since file is already set.
        rules.replaceOldest = true;
      } else if (file || (args[i].size() > 1 && args[i][0] == '-')) {
        return BadArguments("argument inconnu " + QuotedInput(args[i]));
      } else {
        file = args[i];
      }
    }
    if (!file) return BadArguments("il manque le fichier à importer");
    return Import(*file, rules);
  }
  return BadArguments("commande inconnue " + QuotedInput(what));
}

}  // namespace lisdor::tool
