// lisdor-tool suivi: the follow-up file Suivi.db listed, one consultation shown, everything
// exported as JSON and an export imported, the import under the folder's records lock.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "followup/followup_messages.h"
#include "followup/followup_store.h"
#include "platform/cp850.h"
#include "platform/printable_text.h"
#include "records/records_lock.h"
#include "tool/data_files.h"
#include "tool/suivi_format.h"
#include "tool/tool_commands.h"
#include "tool/tool_streams.h"

namespace lisdor::tool {

namespace {

constexpr const char* kUsage =
    "usage : lisdor-tool suivi list [NOM]\n"
    "        lisdor-tool suivi show NUMÉRO\n"
    "        lisdor-tool suivi export\n"
    "        lisdor-tool suivi import FICHIER\n"
    "  FICHIER : un export JSON, ou « - » pour l'entrée standard\n";

// Gives 2, the status of a wrong command line, so that callers can return its result directly; a
// command that was understood but failed gives 1.
int BadArguments(const std::string& why) {
  std::fprintf(stderr, "lisdor-tool suivi : %s\n%s", why.c_str(), kUsage);
  return 2;
}

// The message comes as several lines in code page 850; they are joined with spaces into one line
// of standard error, after the command's name.
void Report(const FollowUpResult& r, FollowUpAction action) {
  std::string text;
  for (const std::string& line : MessageLines(FollowUpMessage(r, action).text)) {
    if (!text.empty()) text += ' ';
    text += Cp850ToUtf8(line);
  }
  std::fprintf(stderr, "lisdor-tool suivi : %s\n", text.c_str());
}

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// Reads the store as it stands, beside a lisdor that may be running, writing nothing in the
// folder (a damaged or older file is told, and left for lisdor to deal with).
int Read(const std::function<int(FollowUpStore&)>& body) {
  // The store lives only as long as this call, so body has to print what it needs before it
  // returns. Its result becomes the exit status, and it is not run when the store fails to open.
  FollowUpStore store;
  const FollowUpResult r = store.Open(FollowUpStore::Mode::kReader);
  if (!r.ok()) {
    Report(r, FollowUpAction::kRead);
    return 1;
  }
  return body(store);
}

// args[0] is still the word "list", so a size of 1 means that no name was given and the patients
// are listed; otherwise args[1] is the name whose consultations are wanted.
int List(const Args& args) {
  return Read([&](FollowUpStore& store) {
    if (args.size() == 1) {
      std::vector<FollowedPatient> patients;
      const FollowUpResult r = store.ListPatients(patients);
      // The comma reports the fault, then yields 1 as the lambda's result.
      if (!r.ok()) return Report(r, FollowUpAction::kRead), 1;
      Print(FollowedPatientsList(patients));
      return 0;
    }
    PatientName key;
    if (!KeyFromText(Utf8ToCp850(args[1]), key)) {
      std::fprintf(stderr, "lisdor-tool suivi : %s n'est pas un nom de dossier.\n",
                   QuotedInput(args[1]).c_str());
      return 1;
    }
    std::vector<ConsultationLine> lines;
    const FollowUpResult r = store.ListConsultations(key, lines);
    if (!r.ok()) return Report(r, FollowUpAction::kRead), 1;
    if (lines.empty()) {
      std::fprintf(stderr, "lisdor-tool suivi : aucune consultation de %s.\n",
                   QuotedInput(args[1]).c_str());
      return 1;
    }
    Print(ConsultationsList(lines));
    return 0;
  });
}

int Show(const std::string& number) {
  char* end = nullptr;
  const long long id = std::strtoll(number.c_str(), &end, 10);
  // end stops at the first character that is not part of the number, so "12a" is refused; "0" and
  // "-3" are refused by the test on id.
  if (number.empty() || *end != 0 || id <= 0) {
    return BadArguments(QuotedInput(number) + " n'est pas un numéro de consultation");
  }
  return Read([&](FollowUpStore& store) {
    Consultation c;
    FollowedPatient p;
    FollowUpResult r = store.GetConsultation(id, c);
    // The patient is looked up only once the consultation has given its key. r then holds the
    // outcome of the last lookup made, so kNotFound below covers a missing consultation and a
    // missing patient alike.
    if (r.ok()) r = store.FindPatient(c.patient, p);
    if (r.status == FollowUpStatus::kNotFound) {
      std::fprintf(stderr, "lisdor-tool suivi : pas de consultation numéro %lld.\n", id);
      return 1;
    }
    if (!r.ok()) return Report(r, FollowUpAction::kRead), 1;
    Print(ConsultationText(p, c));
    return 0;
  });
}

int Export() {
  return Read([](FollowUpStore& store) {
    std::vector<ImportedPatient> all;
    const FollowUpResult r = store.ExportAll(all);
    // Printing starts only after everything was read, so a failed read leaves standard output
    // empty instead of holding half a JSON document.
    if (!r.ok()) return Report(r, FollowUpAction::kRead), 1;
    Print(FollowUpJson(all));
    return 0;
  });
}

// The text is read and checked in full before the lock is taken: a faulty export touches neither
// the lock nor the store, and a slow standard input does not keep others waiting for the lock.
int Import(const std::string& file) {
  std::string text;
  if (!ReadWholeInput(file, "lisdor-tool suivi import", text)) return 1;
  std::vector<ImportedPatient> all;
  std::string error;
  if (!ReadFollowUpJson(text, all, error)) {
    const std::string source = file == "-" ? "entrée standard" : QuotedInput(file);
    std::fprintf(stderr, "lisdor-tool suivi import : %s : %s. Rien n'a été écrit.\n",
                 source.c_str(), error.c_str());
    return 1;
  }
  const int lock = TakeRecordsLock();
  if (lock != 0) {
    if (lock == kRecordsLockHeld) {
      std::fprintf(stderr, "lisdor-tool suivi import : %s\n",
                   Cp850ToUtf8(RecordsLockedText()).c_str());
    } else {
      std::fprintf(stderr, "lisdor-tool suivi import : le verrou %s ne peut pas être pris.\n",
                   std::string(kRecordsLockName).c_str());
    }
    return 1;
  }
  FollowUpStore store;
  FollowUpResult r = store.Open();
  // A damaged file that was kept under another name is reported, then r is reset so that the
  // import goes on. Without a kept name the failure stays in r, the import is skipped and the
  // report below tells it.
  if (r.status == FollowUpStatus::kDamaged && !r.keptName.empty()) {
    Report(r, FollowUpAction::kOpen);
    r = FollowUpResult{};
  }
  ImportCounts counts;
  if (r.ok()) r = store.Import(all, counts);
  // Reached on success and on failure, as nothing returns between taking the lock and here; an
  // early return added above would have to do both steps. The store is closed first, so that it is
  // no longer open here when another process gets the lock.
  store.Close();
  ReleaseRecordsLock();
  if (!r.ok()) {
    Report(r, FollowUpAction::kStore);
    std::fputs("lisdor-tool suivi import : rien n'a été écrit.\n", stderr);
    return 1;
  }
  std::printf("%d patient(s) ajouté(s), %d consultation(s) ajoutée(s), %d déjà là.\n",
              counts.patientsAdded, counts.consultationsAdded, counts.consultationsKnown);
  return 0;
}

}  // namespace

// The number of arguments is checked here for each command, which is why List and Show can index
// args without checking again.
int RunSuivi(const Args& args) {
  if (args.empty()) return BadArguments("il manque list, show, export ou import");
  const std::string& what = args[0];
  if (what == "list") {
    if (args.size() > 2) return BadArguments("argument inconnu " + QuotedInput(args[2]));
    return List(args);
  }
  if (what == "show") {
    if (args.size() != 2) return BadArguments("il faut un numéro de consultation");
    return Show(args[1]);
  }
  if (what == "export") {
    if (args.size() > 1) return BadArguments("argument inconnu " + QuotedInput(args[1]));
    return Export();
  }
  if (what == "import") {
    // A lone "-" has size 1 and passes, as it names standard input; a longer text starting with
    // "-" is taken for an unknown option. The size test comes first, so args[1] exists when it is
    // read.
    if (args.size() != 2 || (args[1].size() > 1 && args[1][0] == '-')) {
      return BadArguments(args.size() < 2 ? "il manque le fichier à importer"
                                          : "argument inconnu " + QuotedInput(args.back()));
    }
    return Import(args[1]);
  }
  return BadArguments("commande inconnue " + QuotedInput(what));
}

}  // namespace lisdor::tool
