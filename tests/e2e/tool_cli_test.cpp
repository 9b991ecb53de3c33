// The real lisdor-tool's command line: help, a clear French message with status 2 for
// what it does not understand, and a failure, never a success, when its output cannot be
// written or its input read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "questionnaire/questionnaire_edition.h"
#include "shipped_data.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace lisdor {
namespace {

using test::Outcome;

constexpr size_t kMaxSymptomsInLine = 278;  // the answers of one case

// Standard error is read with standard output, before redirect (say " >/dev/full") applies.
Outcome RunTool(const std::string& arguments, const std::string& redirect = "") {
  return test::RunShell(std::string(LISDOR_BINARY_DIR) + "/lisdor-tool " + arguments + " 2>&1" +
                        redirect);
}

// Runs lisdor-tool with its standard output on a pipe whose reading end is closed already;
// the output is standard error only.
Outcome RunIntoClosedPipe(const std::vector<std::string>& arguments) {
  const std::string tool = std::string(LISDOR_BINARY_DIR) + "/lisdor-tool";
  // The pointers borrow the characters of tool and arguments, which both live until the child has
  // ended. execv takes non-const pointers but does not write through them, and it finds the end of
  // the list by the null pointer pushed last.
  std::vector<char*> argv{const_cast<char*>(tool.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int out[2];
  Outcome o;
  if (pipe(out) != 0) return o;
  // Closed before the fork, so that neither process holds a reading end: the child's writes then
  // fail at once instead of filling a pipe that nobody empties.
  close(out[0]);
  const pid_t child = fork();
  if (child == 0) {
    // A relative name: the file is made in the current folder, where the parent reads it back
    // below.
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out[1], 1);
    dup2(err, 2);
    execv(tool.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and the buffered output
    // inherited from the test process, which would otherwise run or appear twice; 127 differs from
    // the status 1 the callers expect.
    _exit(127);
  }
  // The parent's own copy of the writing end would otherwise stay open for the rest of the test
  // program.
  close(out[1]);
  int raw = 0;
  // Waiting comes before reading, so that stderr.txt is complete.
  waitpid(child, &raw, 0);
  // A death by signal gives -1. A tool killed by SIGPIPE, the default fate of a writer without a
  // reader, therefore cannot pass for one that ended with status 1.
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.output = test::ReadFile("stderr.txt");
  return o;
}

TEST(ToolCommandLine, HelpListsTheCommandsInFrench) {
  test::TempFolder dir;
  const Outcome help = RunTool("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("usage : lisdor-tool COMMANDE"), std::string::npos) << help.output;
  for (const char* command :
       {"compare --answers", "check", "build-data", "evaluate", "dossiers list"}) {
    // Each command is only searched for, so the help may order and describe them freely.
    EXPECT_NE(help.output.find(command), std::string::npos) << command;
  }
}

TEST(ToolCommandLine, WhatItDoesNotUnderstandEndsWithStatusTwoAndAFrenchMessage) {
  test::TempFolder dir;
  struct Case {
    const char* arguments;
    const char* message;
  };
  // Each message is a part of the expected output. Several rows fix which fault is told first or
  // how strictly a word is read: "12a" has the wrong length too, yet its bad character is named;
  // "0.5z" and "12x" begin with a number but must be one to their end; "inf" is refused although
  // the C library's conversions accept it, and so is "-1", which its unsigned ones would wrap
  // round.
  const Case cases[] = {
      {"", "lisdor-tool : il manque la commande"},
      {"frobnicate", "lisdor-tool : commande inconnue « frobnicate »"},
      {"compare", "lisdor-tool compare : il manque --answers ou --batch"},
      {"compare --answers 12", "les réponses doivent compter 278 caractères"},
      {"compare --answers 12a", "le caractère 3 (« a ») n'est ni « - » ni un chiffre"},
      {"compare --answers 1 --answers 2", "--answers est donné deux fois"},
      {"compare --answers", "il manque les réponses après --answers"},
      {"compare --batch --json --answers x", "--batch et --answers s'excluent"},
      {"compare --jsn", "argument inconnu « --jsn »"},
      {"check now", "lisdor-tool check : argument inconnu « now »"},
      {"dossiers", "lisdor-tool dossiers : il manque list, export ou import"},
      {"dossiers purge", "commande inconnue « purge »"},
      {"dossiers list -v", "argument inconnu « -v »"},
      {"dossiers export --xml", "argument inconnu « --xml »"},
      {"dossiers export --csv --json", "un seul format à la fois"},
      {"dossiers import", "il manque le fichier à importer"},
      {"dossiers import a.json b.json", "argument inconnu « b.json »"},
      {"build-data --weight-power x", "--weight-power demande un nombre, pas « x »"},
      {"build-data --whitening 0.5z", "--whitening demande un nombre, pas « 0.5z »"},
      {"build-data --whitening inf", "--whitening demande un nombre, pas « inf »"},
      {"evaluate --seed 12x", "--seed demande un nombre entier, pas « 12x »"},
      {"evaluate --seed -1", "--seed demande un nombre entier, pas « -1 »"},
  };
  for (const Case& c : cases) {
    // The test copies no data file and makes none of the JSON files named, so the arguments have
    // to be judged before anything is opened.
    const Outcome o = RunTool(c.arguments);
    EXPECT_EQ(o.status, 2) << c.arguments;
    EXPECT_NE(o.output.find(c.message), std::string::npos) << c.arguments << ": " << o.output;
  }
}

TEST(ToolCommandLine, BuildDataToAMissingFolderSaysSoOnce) {
  test::TempFolder dir;
  // The sources are the real ones and only the output folder is absent, so that this is the single
  // fault to be counted.
  const Outcome o = RunTool("build-data --source " + std::string(LISDOR_SOURCE_DIR) +
                            "/data/source --out pas-ici");
  EXPECT_EQ(o.status, 1) << o.output;
  const size_t first = o.output.find("dossier introuvable");
  ASSERT_NE(first, std::string::npos) << o.output;
  // Searching again from one byte past the first hit proves that the message comes once. The check
  // after it makes sure that the missing folder is not told a second time as a failed write.
  EXPECT_EQ(o.output.find("dossier introuvable", first + 1), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find("écriture impossible"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("build-data : 1 erreur(s), rien n'est écrit"), std::string::npos);
}

TEST(ToolCommandLine, EvaluateSpeaksFrenchOnEveryLine) {
  test::TempFolder dir;
  test::CopyShippedData(dir.path());
  const Outcome o = RunTool("evaluate");
  ASSERT_EQ(o.status, 0) << o.output;
  // These are searched as plain substrings, so a French word holding one of them fails the test as
  // well: "parties" contains "ties".
  for (const char* english : {"top-1", "top-3", "keynotes", "noisy", "self", "ties"}) {
    EXPECT_EQ(o.output.find(english), std::string::npos) << english << " in " << o.output;
  }
  EXPECT_NE(o.output.find("premier pour son profil : "), std::string::npos) << o.output;
  // Numbers take the decimal comma ("(0,87)", "ex aequo en tête : 1,00").
  EXPECT_FALSE(std::regex_search(o.output, std::regex("[0-9][.][0-9]"))) << o.output;
  // At least two decimals are asked for: "1,00" matches, "1,0" and "1" do not.
  EXPECT_TRUE(std::regex_search(o.output, std::regex("ex aequo en tête : [0-9]+,[0-9][0-9]")))
      << o.output;
}

TEST(ToolCommandLine, AnOutputThatCannotBeWrittenIsAFailureSaidInFrench) {
  test::TempFolder dir;
  test::CopyShippedData(dir.path());
  // Replaces one dash by a 7 at index 3, which answers symptom 4 and keeps the length at the 278
  // characters that compare demands.
  const std::string answers = "compare --answers " + std::string(278, '-').replace(3, 1, "7");
  // Help, the text result and the JSON result are all tried, so that a failed write is noticed
  // whichever of them is printed.
  for (const std::string& arguments : {std::string("--help"), answers, answers + " --json"}) {
    // Every write to /dev/full fails with ENOSPC, as on a full disk. The message still arrives,
    // because standard error was joined to the captured output before standard output was turned
    // away.
    const Outcome full = RunTool(arguments, " >/dev/full");
    EXPECT_EQ(full.status, 1) << arguments;
    EXPECT_NE(full.output.find("la sortie ne peut pas être écrite : le disque est plein."),
              std::string::npos)
        << arguments << ": " << full.output;
  }
  // The same promise for a reader that has gone: the write fails with EPIPE, and the reason told
  // must be the closed output, not the disk.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"--version"},
        std::vector<std::string>{"compare", "--answers", std::string(278, '5')}}) {
    const Outcome closed = RunIntoClosedPipe(arguments);
    EXPECT_EQ(closed.status, 1) << arguments[0];
    EXPECT_NE(closed.output.find("la sortie ne peut pas être écrite : la sortie a été fermée."),
              std::string::npos)
        << arguments[0] << ": " << closed.output;
  }
}

// An output far larger than the standard output's buffer, failing while it is written, still
// gets its reason told.
TEST(ToolCommandLine, ALargeOutputOnAFullDiskSaysWhy) {
  test::TempFolder dir;
  test::CopyShippedData(dir.path());
  std::string input;
  // 2000 lines of 279 bytes, 558,000 bytes in all, with each symptom answered 5. The size makes
  // the output overflow its buffer during the work, where the short outputs of the test before may
  // fail only at the final flush.
  for (int i = 0; i < 2000; ++i) input += std::string(kMaxSymptomsInLine, '5') + "\n";
  test::WriteFile("batch.txt", input);
  // Run with one job and with three, since the failure has to be told in both cases.
  for (const char* jobs : {"1", "3"}) {
    const Outcome o = RunTool(std::string("compare --batch --jobs ") + jobs + " <batch.txt",
                              " >/dev/full");
    EXPECT_EQ(o.status, 1) << jobs;
    EXPECT_NE(o.output.find("la sortie ne peut pas être écrite : le disque est plein."),
              std::string::npos)
        << jobs << ": " << o.output;
  }
}

// Past a file-size limit a write fails with EFBIG; the process is not killed by SIGXFSZ.
TEST(ToolCommandLine, AFileSizeLimitIsAFailureSaidInFrench) {
  test::TempFolder dir;
  // The limit set in the shell is inherited by the tool. Creating limited.txt takes no bytes and
  // succeeds, so the first write to it is what fails. The limit concerns files only, which lets
  // the message through the captured output.
  const Outcome o = test::RunShell("ulimit -f 0; " + std::string(LISDOR_BINARY_DIR) +
                                   "/lisdor-tool --help 2>&1 >limited.txt");
  EXPECT_EQ(o.status, 1) << o.output;
  EXPECT_NE(o.output.find("la taille de fichier permise est dépassée"), std::string::npos)
      << o.output;
}

TEST(ToolCommandLine, AFolderAsStandardInputIsAFailureSaidInFrench) {
  test::TempFolder dir;
  test::CopyShippedData(dir.path());
  // The shell can open a folder for reading, so the tool does start; reading from that descriptor
  // is what fails.
  const Outcome o = RunTool("compare --batch < .");
  // Status 1 and not 2: the command line itself was understood.
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("lisdor-tool compare : l'entrée standard est un dossier"),
            std::string::npos)
      << o.output;
  EXPECT_EQ(o.output.find("{"), std::string::npos) << o.output;  // no result line
}

// A folder of its own for the records: the questionnaire makes it the working folder.
void MakeWorkingFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // copy_file throws when the target exists already, so each folder can be made only once in a
  // test.
  std::filesystem::copy_file(std::filesystem::path(LISDOR_SOURCE_DIR) / "data" / "QUEST-fr.Txt",
                             folder / "QUEST-fr.Txt");
}

// Three records as a practitioner might bring them, not in sorted order.
constexpr const char* kIncoming =
    "{\"records\": [\n"
    "{\"name\": \"MARTIN\", \"stamp\": \"2026-12-01T08:30:00\", \"answers\": {\"3\": 7, \"278\": "
    "0}},\n"
    "{\"name\": \"ARNAUD\", \"stamp\": \"2025-01-02T17:05:10\", \"answers\": {}},\n"
    "{\"name\": \"le gall\", \"stamp\": \"2026-06-15T12:00:00\", \"answers\": {\"1\": 9}}\n"
    "]}\n";

// lisdor-tool with the arguments in a folder, after the variable settings of env; standard
// error is read with standard output unless split (then it is dropped).
Outcome RunToolIn(const std::string& folder, const std::string& arguments, bool split = false,
                  const std::string& env = "") {
  // Thanks to && the tool does not run at all if the folder cannot be entered. Paths and
  // redirections in arguments are resolved after the cd, hence the "../" in the callers. env is
  // joined as it stands and must end with a blank; its settings hold for this one command.
  return test::RunShell("cd '" + folder + "' && " + env + std::string(LISDOR_BINARY_DIR) +
                        "/lisdor-tool " + arguments + (split ? " 2>/dev/null" : " 2>&1"));
}

// An export of an earlier questionnaire edition loses its answers to the lines changed since,
// and the import says so once; the other answers come in as they were.
TEST(ToolDossiers, AnImportOfAnEarlierEditionWithdrawsTheAnswersToChangedLines) {
  test::TempFolder dir;
  MakeWorkingFolder("a");
  test::WriteFile("old.json",
                  "{\"edition\": 1, \"records\": [\n"
                  "{\"name\": \"MARTIN\", \"answers\": {\"3\": 7, \"136\": 4, \"137\": 0}},\n"
                  "{\"name\": \"ARNAUD\", \"answers\": {\"3\": 2}}\n]}\n");
  const Outcome imported = RunToolIn("a", "dossiers import ../old.json");
  EXPECT_EQ(imported.status, 0) << imported.output;
  // Both withdrawn answers belong to MARTIN, and the 0 given to 137 counts as an answer. ARNAUD
  // loses nothing, so one record is named and not two.
  EXPECT_NE(imported.output.find("2 réponses retirées dans 1 dossier : MARTIN (2)."),
            std::string::npos)
      << imported.output;
  const Outcome exported = RunToolIn("a", "dossiers export", true);
  EXPECT_NE(exported.output.find("\"name\": \"MARTIN\", \"stamp\""), std::string::npos);
  // The closing braces belong to the check: they show that no answer follows the one to symptom 3.
  EXPECT_NE(exported.output.find("\"answers\": {\"3\": 7}}"), std::string::npos)
      << exported.output;
}

// A records file of the older program (zeros where the edition goes) exports as it stands,
// naming the edition its answers belong to; imported elsewhere it goes through the table.
TEST(ToolDossiers, AnOlderFileExportsUnderItsOwnEditionAndImportsThroughTheTable) {
  test::TempFolder dir;
  MakeWorkingFolder("a");
  MakeWorkingFolder("b");
  // The whole file has a fixed size: 20 bytes of head and 401 places of 163 bytes make 20 + 65,363
  // = 65,383. The first place is the working case, the stored records follow.
  std::string file(65383, '\0');
  // Replaces exactly as many bytes as the text has, 11, so that everything behind it keeps its
  // offset.
  file.replace(0, 11, "2.6 (00.08)");
  file[18] = 1;                        // one stored record
  file[20] = '@';                      // no working case
  std::string record = "DUPONT..............";
  // The length is given because the first byte is zero, where a plain literal would end. Read low
  // byte first, the second pair is 0x5A21, that is 45, 1 and 1 in 7, 4 and 5 bits: 1980 + 45,
  // January, the 1st.
  record += std::string("\x00\x48\x21\x5A", 4);  // 1 January 2025, 09:00
  // Two answers a byte, 139 bytes for 278 symptoms, with F for no answer. An odd symptom n has the
  // high half of byte (n - 1) / 2: symptom 9 falls in byte 4, where 0x5F means 5 for it and
  // nothing for symptom 10.
  std::string answers(139, '\xFF');
  answers[0] = '\x7F';  // symptom 1: 7
  answers[4] = '\x5F';  // symptom 9: 5
  // Offset 183 lies behind the head and the working case. The name, the stamp and the answers make
  // 20 + 4 + 139 = 163 bytes, the same as are replaced, so the file keeps its size.
  file.replace(20 + 163, 163, record + answers);
  test::WriteFile("a/Dossiers.Lsr", file);

  const Outcome first = RunToolIn("a", "dossiers export", true);
  ASSERT_EQ(first.status, 0);
  // rfind with position 0 looks at the very start only, so this means "begins with".
  EXPECT_EQ(first.output.rfind("{\"edition\": " + std::to_string(kUnrecordedEdition) + ", ", 0),
            0u)
      << first.output;
  // Both answers are still there: the export itself withdraws nothing, only the import below does.
  EXPECT_NE(first.output.find("\"answers\": {\"1\": 7, \"9\": 5}"), std::string::npos)
      << first.output;
  test::WriteFile("first.json", first.output);
  const Outcome imported = RunToolIn("b", "dossiers import ../first.json");
  EXPECT_EQ(imported.status, 0) << imported.output;
  // Line 9 changed its question in the third edition.
  EXPECT_NE(imported.output.find("1 réponse retirée dans 1 dossier : DUPONT (1)."),
            std::string::npos)
      << imported.output;
  // Exporting from the second folder shows what was really stored: symptom 1 stays and symptom 9
  // is gone.
  const Outcome second = RunToolIn("b", "dossiers export", true);
  EXPECT_NE(second.output.find("\"answers\": {\"1\": 7}}"), std::string::npos) << second.output;
}

// Carries the records from a file into folder a, out again and into folder b, then compares the
// two exports byte for byte. Anything lost or reordered on the way shows as a difference.
TEST(ToolDossiers, ExportImportIntoAnEmptyFolderAndExportAgainGiveTheSameJson) {
  test::TempFolder dir;
  MakeWorkingFolder("a");
  MakeWorkingFolder("b");
  test::WriteFile("incoming.json", kIncoming);
  // The folder holds only the questionnaire so far: the import has to start the records file
  // itself.
  const Outcome imported = RunToolIn("a", "dossiers import ../incoming.json");
  EXPECT_EQ(imported.status, 0) << imported.output;
  EXPECT_NE(imported.output.find("3 dossier(s) ajouté(s), 0 remplacé(s), 0 passé(s)."),
            std::string::npos)
      << imported.output;

  // Standard error is left out, since a message mixed into the JSON would spoil both the
  // comparison and the file written from it.
  const Outcome first = RunToolIn("a", "dossiers export", true);
  ASSERT_EQ(first.status, 0);
  // Sorted by name as the records are, small letters after capitals.
  EXPECT_EQ(first.output,
            "{\"edition\": " + std::to_string(kQuestionnaireEdition) + ", \"records\": [\n"
            "{\"name\": \"ARNAUD\", \"stamp\": \"2025-01-02T17:05:10\", \"answers\": {}},\n"
            "{\"name\": \"MARTIN\", \"stamp\": \"2026-12-01T08:30:00\", \"answers\": {\"3\": 7, "
            "\"278\": 0}},\n"
            "{\"name\": \"le gall\", \"stamp\": \"2026-06-15T12:00:00\", \"answers\": {\"1\": 9}}\n"
            "]}\n");
  test::WriteFile("first.json", first.output);
  // The "-" makes the import read standard input, so both ways of giving it a file are covered
  // here.
  EXPECT_EQ(RunToolIn("b", "dossiers import - < ../first.json").status, 0);
  // The --json format is the default one: the outcome must equal that of the export without an
  // option.
  EXPECT_EQ(RunToolIn("b", "dossiers export --json", true).output, first.output);

  const Outcome list = RunToolIn("b", "dossiers list", true);
  EXPECT_EQ(list.status, 0);
  // The last column counts the answers: MARTIN has 2 because a 0 for symptom 278 is an answer,
  // while ARNAUD, with none, is still listed.
  EXPECT_EQ(list.output,
            "ARNAUD                 2/01/25 17:05    0\n"
            "MARTIN                 1/12/26  8:30    2\n"
            "le gall               15/06/26 12:00    1\n");
  const Outcome csv = RunToolIn("b", "dossiers export --csv", true);
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.output.rfind("name,stamp,1,2,3,", 0), 0u);
  // After the stamp come the columns of symptoms 1, 2 and 3. The first two are empty and the third
  // holds the 7, hence ",,7,".
  EXPECT_NE(csv.output.find("\nMARTIN,2026-12-01T08:30:00,,,7,"), std::string::npos);
}

// Without a questionnaire in the current folder the tool works in the user's data folder. The file
// to import must still be looked up from where the user stands, and no records may appear there.
TEST(ToolDossiers, AFileIsNamedFromTheFolderTheUserIsInWhateverFolderTheToolWorksIn) {
  test::TempFolder dir;
  std::filesystem::create_directory("plain");  // no questionnaire: the user's own folder
  test::WriteFile("plain/incoming.json", kIncoming);
  // The folder name holds a blank on purpose, so the value is quoted for the shell. The test does
  // not create this folder: the import has to.
  const std::string env = "XDG_DATA_HOME='" + (dir.path() / "data home").string() + "' ";
  const Outcome imported = RunToolIn("plain", "dossiers import incoming.json", false, env);
  EXPECT_EQ(imported.status, 0) << imported.output;
  EXPECT_TRUE(test::FileExists("data home/lisdor/Dossiers.Lsr"));
  EXPECT_FALSE(test::FileExists("plain/Dossiers.Lsr"));
  // Listing with the same setting finds what the import stored.
  EXPECT_NE(RunToolIn("plain", "dossiers list", true, env).output.find("MARTIN"),
            std::string::npos);
}

// Imports a second MARTIN twice over the first, without and with --replace, and looks at the list
// after each to see which one the records hold.
TEST(ToolDossiers, ANameThatExistsIsReplacedOnlyWithReplace) {
  test::TempFolder dir;
  MakeWorkingFolder("a");
  test::WriteFile("incoming.json", kIncoming);
  test::WriteFile("again.json",
                  "{\"records\": [{\"name\": \"MARTIN\", \"stamp\": \"2026-12-24T10:00:00\", "
                  "\"answers\": {\"5\": 5}}]}");
  ASSERT_EQ(RunToolIn("a", "dossiers import ../incoming.json").status, 0);
  const Outcome kept = RunToolIn("a", "dossiers import ../again.json");
  // A record passed over is told but is no failure.
  EXPECT_EQ(kept.status, 0);
  EXPECT_NE(kept.output.find("un dossier existe déjà sous le nom « MARTIN » : passé"),
            std::string::npos)
      << kept.output;
  // The stamp of the first import is still in place.
  EXPECT_NE(RunToolIn("a", "dossiers list", true).output.find("MARTIN                 1/12/26"),
            std::string::npos);
  const Outcome replaced = RunToolIn("a", "dossiers import ../again.json --replace");
  EXPECT_EQ(replaced.status, 0);
  EXPECT_NE(replaced.output.find("0 dossier(s) ajouté(s), 1 remplacé(s)"), std::string::npos)
      << replaced.output;
  const std::string list = RunToolIn("a", "dossiers list", true).output;
  // One answer, not three: the new record takes the place of the old one with its two answers and
  // is not merged with it.
  EXPECT_NE(list.find("MARTIN                24/12/26 10:00    1"), std::string::npos) << list;
}

TEST(ToolDossiers, BadInputOrAHeldLockWritesNothing) {
  test::TempFolder dir;
  MakeWorkingFolder("a");
  test::WriteFile("incoming.json", kIncoming);
  ASSERT_EQ(RunToolIn("a", "dossiers import ../incoming.json").status, 0);
  // The bytes of the records and of their backup are kept from here, and each refused import below
  // is measured against them.
  const std::string before = test::ReadFile("a/Dossiers.Lsr");
  ASSERT_EQ(before.size(), 65383u);
  const std::string backup = test::ReadFile("a/Dossiers.Bak");

  // A fault in the second record: the first is not stored either.
  test::WriteFile("bad.json",
                  "{\"records\": [\n{\"name\": \"NOUVEAU\", \"answers\": {}},\n"
                  "{\"name\": \"AUTRE\", \"answers\": {\"12\": 12}}\n]}\n");
  const Outcome bad = RunToolIn("a", "dossiers import ../bad.json");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("dossier 2 (ligne 3) : la note du symptôme 12"), std::string::npos)
      << bad.output;
  EXPECT_NE(bad.output.find("Rien n'a été écrit."), std::string::npos) << bad.output;
  EXPECT_EQ(test::ReadFile("a/Dossiers.Lsr"), before);
  // The backup must not move either: an import that renewed it before finding the fault would cost
  // the user the earlier copy.
  EXPECT_EQ(test::ReadFile("a/Dossiers.Bak"), backup);

  MakeWorkingFolder("empty");
  // Where there were no records before, a refused import must not leave an empty file behind.
  EXPECT_EQ(RunToolIn("empty", "dossiers import ../bad.json").status, 1);
  EXPECT_FALSE(test::FileExists("empty/Dossiers.Lsr"));

  // Another program holds the records of the folder.
  const int fd = open("a/Dossiers.Lck", O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // The lock belongs to this opening of the file, so the tool, which opens it anew, meets it like
  // that of any other process. LOCK_NB makes the test fail instead of hang if the lock is taken
  // already.
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  test::WriteFile("new.json", "{\"records\": [{\"name\": \"NOUVEAU\", \"answers\": {}}]}");
  const Outcome held = RunToolIn("a", "dossiers import ../new.json");
  EXPECT_EQ(held.status, 1);
  EXPECT_NE(held.output.find("sont ouverts dans un autre Lisdor"), std::string::npos)
      << held.output;
  EXPECT_EQ(test::ReadFile("a/Dossiers.Lsr"), before);
  EXPECT_EQ(test::ReadFile("a/Dossiers.Bak"), backup);
  // Reading the records needs no lock.
  EXPECT_EQ(RunToolIn("a", "dossiers list", true).status, 0);
  // Closing the descriptor gives up the lock. The same import then succeeds, which shows that the
  // lock alone had stopped it.
  close(fd);
  EXPECT_EQ(RunToolIn("a", "dossiers import ../new.json").status, 0);
  EXPECT_NE(RunToolIn("a", "dossiers list", true).output.find("NOUVEAU"), std::string::npos);
}

TEST(ToolSearch, PrintsTheSymptomsThatHoldTheWordWithTheirPage) {
  // A plain TEST has no fixture to skip it, so the built data are asked for here.
  if (!test::ShippedDataBuilt()) GTEST_SKIP() << "data/ not built";
  test::TempFolder dir;
  test::CopyShippedData(".");
  const Outcome found = RunToolIn(".", "search BRÛL", true);
  EXPECT_EQ(found.status, 0);
  // Case and accents do not count; each line: number, words, page title.
  EXPECT_NE(found.output.find("  Pieds brûlants  (Page "), std::string::npos) << found.output;
  EXPECT_NE(found.output.find("  Brûlures en urinant  (Page "), std::string::npos);

  // A search without a hit ends with 1, so that a script can tell it from a find.
  const Outcome none = RunToolIn(".", "search zzz");
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.output.find("aucun symptôme ne contient « zzz »"), std::string::npos);
  // A word of blanks only is a misuse of the command line, status 2, and not a search without a
  // hit. The inner quotes bring the blank through the shell.
  EXPECT_EQ(RunToolIn(".", "search ' '").status, 2);
}

// Both programs refuse a user's folder that others may write, with status 1 and a message
// naming it, and read or write nothing there.
TEST(UnsafeUserFolder, BothProgramsRefuseItWithStatusOne) {
  test::TempFolder dir;
  std::filesystem::create_directories("xdg/lisdor");
  test::WriteFile("xdg/lisdor/Dossiers.Lsr", "planted");
  // Set explicitly, because the umask may have taken rights away when the folder was made, and the
  // message checked below quotes 0777.
  ASSERT_EQ(chmod("xdg/lisdor", 0777), 0);
  // An empty folder to start from: without a questionnaire in it, both programs turn to the user's
  // folder.
  std::filesystem::create_directory("start");
  const std::string env = "XDG_DATA_HOME='" + (dir.path() / "xdg").string() + "' ";
  for (const char* program : {"lisdor-tool dossiers list", "lisdor"}) {
    // With /dev/null as standard input neither program can wait for keys, so lisdor has to refuse
    // before it needs a terminal.
    const Outcome o = test::RunShell("cd start && " + env + LISDOR_BINARY_DIR + "/" + program +
                                     " 2>&1 </dev/null");
    EXPECT_EQ(o.status, 1) << program;
    EXPECT_NE(o.output.find("« " + (dir.path() / "xdg" / "lisdor").string() +
                            " » est modifiable par d'autres utilisateurs (droits 0777)"),
              std::string::npos)
        << program << ": " << o.output;
  }
  EXPECT_EQ(test::ReadFile("xdg/lisdor/Dossiers.Lsr"), "planted");
  // The planted file is still the only entry: no lock, backup or other file was added beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("xdg/lisdor"),
                          std::filesystem::directory_iterator()),
            1);
}

// A named pipe in place of a data file is refused at once, told and treated as that file's
// rules say for a missing or unusable one; nothing waits for a writer (timeout only guards
// against a hang, it measures nothing).
TEST(ToolCommandLine, APipeInPlaceOfADataFileIsRefusedAtOnce) {
  if (!test::ShippedDataBuilt()) GTEST_SKIP() << "data/ not built";
  // The status depends on the file: RemedVp6.Dta is only reported and the check still succeeds,
  // while a pipe in place of the others ends it with 1.
  const struct {
    const char* file;
    int status;
    const char* said;
  } cases[] = {
      {"INDEX-fr.Txt", 1, "Il manque dans le répertoire courant le fichier \"INDEX-fr.Txt\"."},
      {"Passage6.Dta", 1, "Il manque dans le répertoire courant le fichier \"Passage6.Dta\"."},
      {"RemedVp6.Dta", 0, "\"RemedVp6.Dta\" ne peut pas être écrit : les remèdes sont calculés"},
      {"MMH.Lsr", 1, "MMH.Lsr n'est pas un fichier ordinaire."},
      {"Dossiers.Lsr", 1, "Dossiers.Lsr n'est pas un fichier ordinaire."},
      {"Dossiers.Bak", 1, "Dossiers.Bak n'est pas un fichier ordinaire."},
  };
  for (const auto& c : cases) {
    // A new folder for each row, so that the pipe of one case does not disturb the next.
    test::TempFolder dir;
    test::CopyShippedData(dir.path());
    // mkfifo fails on a name in use, so the copied file has to go first. For the names that were
    // not copied, remove finds nothing and raises no error.
    std::filesystem::remove(c.file);
    ASSERT_EQ(mkfifo(c.file, 0600), 0);
    // On a hang, timeout ends the tool and returns 124, which matches neither expected status.
    const Outcome o = test::RunShell("timeout 60 " + std::string(LISDOR_BINARY_DIR) +
                                     "/lisdor-tool check 2>&1 </dev/null");
    EXPECT_EQ(o.status, c.status) << c.file << ": " << o.output;
    EXPECT_NE(o.output.find(c.said), std::string::npos) << c.file << ": " << o.output;
  }
}

// Every entry of a folder with its bytes and last-write time.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> Snapshot(
    const std::string& folder) {
  // Ordered by name, so two snapshots compare equal whatever order the folder is read in. The time
  // catches a file rewritten with the very same bytes.
  std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> entries;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    entries[e.path().filename().string()] = {test::ReadFile(e.path().string()),
                                             std::filesystem::last_write_time(e.path())};
  }
  return entries;
}

// The commands that only read the records leave the folder as it was, byte for byte, and
// copy nothing into the temporary folder, which may be missing or a file.
TEST(ToolDossiers, ReadingCommandsTouchNoFileAndCopyNothing) {
  test::TempFolder dir;
  MakeWorkingFolder("a");
  test::WriteFile("incoming.json", kIncoming);
  ASSERT_EQ(RunToolIn("a", "dossiers import ../incoming.json").status, 0);
  ASSERT_EQ(RunToolIn("a", "dossiers import ../incoming.json --replace").status, 0);
  std::filesystem::create_directory("tmp");
  test::WriteFile("a file", "");
  // Taken after both imports, which are allowed to write; from here on nothing in the folder may
  // change.
  const auto before = Snapshot("a");
  // A usable folder, a path that does not exist and a plain file: a command that needed temporary
  // space would leave a trace in the first or fail on the other two.
  for (const std::string tmpdir : {"tmp", "missing", "a file"}) {
    // Quoted because one of the names holds a blank.
    const std::string env = "TMPDIR='" + (dir.path() / tmpdir).string() + "' ";
    for (const char* command : {"dossiers list", "dossiers export", "dossiers export --csv"}) {
      const Outcome o = RunToolIn("a", command, true, env);
      EXPECT_EQ(o.status, 0) << command << " with TMPDIR " << tmpdir;
      EXPECT_NE(o.output.find("MARTIN"), std::string::npos) << command;
    }
    EXPECT_EQ(RunToolIn("a", "check", false, env).status, 1);  // no data files: a fault
    // Compared once for each setting, after the listing, both exports and the check have run.
    EXPECT_EQ(Snapshot("a"), before) << tmpdir;
    EXPECT_TRUE(std::filesystem::is_empty("tmp"));
  }
}

// Two consultations of one patient as an export holds them.
std::string FollowUpExport() {
  // A 3 for symptom 1, 276 dashes and a 9 for symptom 278 make the 278 characters of a full set.
  // The quotes are part of the JSON.
  const std::string answers = "\"3" + std::string(276, '-') + "9\"";
  return "{\"patients\": [{\"name\": \"DUPONT\", \"whole_name\": \"Hélène Dupont\", "
         "\"birth_date\": \"1970-03-02\", \"consultations\": [\n"
         "{\"date\": \"2026-11-02T10:15:00\", \"answers\": " + answers + ", \"given\": "
         "{\"number\": 300, \"name\": \"Pulsatilla\"}, \"posology\": \"30 CH\", "
         "\"notes\": \"Frileuse.\\nRevoir dans un mois.\", \"remedies\": [{\"number\": 300, "
         "\"name\": \"Pulsatilla\", \"grade\": \"Forte\", \"uncertainty\": \"(< 0.1 %)\", "
         "\"chance\": 0.05}]},\n"
         "{\"date\": \"2026-12-01T09:00:00\", \"answers\": " + answers + ", \"given\": null, "
         "\"posology\": \"\", \"notes\": \"\", \"remedies\": []}]}]}\n";
}

TEST(ToolSuivi, ExportImportIntoAnEmptyFolderAndExportAgainGiveTheSameJson) {
  test::TempFolder dir;
  MakeWorkingFolder("a");
  MakeWorkingFolder("b");
  test::WriteFile("incoming.json", FollowUpExport());
  // Both parts of the round trip are counted: a patient and his consultations are added
  // separately, and one already present is told apart from a new one.
  const Outcome imported = RunToolIn("a", "suivi import ../incoming.json");
  EXPECT_EQ(imported.status, 0) << imported.output;
  EXPECT_NE(imported.output.find("1 patient(s) ajouté(s), 2 consultation(s) ajoutée(s), 0 déjà"),
            std::string::npos)
      << imported.output;
  // The same export again adds nothing twice.
  const Outcome again = RunToolIn("a", "suivi import - < ../incoming.json");
  EXPECT_NE(again.output.find("0 patient(s) ajouté(s), 0 consultation(s) ajoutée(s), 2 déjà"),
            std::string::npos)
      << again.output;

  const Outcome first = RunToolIn("a", "suivi export", true);
  ASSERT_EQ(first.status, 0);
  test::WriteFile("first.json", first.output);
  EXPECT_EQ(RunToolIn("b", "suivi import ../first.json").status, 0);
  // The comparison is byte for byte, so names, notes and remedies must all survive the second
  // import.
  EXPECT_EQ(RunToolIn("b", "suivi export", true).output, first.output);

  EXPECT_EQ(RunToolIn("b", "suivi list", true).output.rfind("DUPONT                Hélène Dupont, "
                                                            "né(e) le 1970-03-02",
                                                            0),
            0u);
  const std::string lines = RunToolIn("b", "suivi list DUPONT", true).output;
  // The latest consultation comes first, although it has the higher number. A dash stands where no
  // remedy was given, and of the notes only the first line is shown.
  EXPECT_EQ(lines,
            "    2  01/12/26 09:00  -\n"
            "    1  02/11/26 10:15  Pulsatilla            30 CH                 Frileuse.\n");
  const Outcome shown = RunToolIn("b", "suivi show 1", true);
  EXPECT_EQ(shown.status, 0);
  EXPECT_NE(shown.output.find("Remède donné : Pulsatilla, 30 CH\n"), std::string::npos);
  // Here the notes appear whole, each line set in by two blanks.
  EXPECT_NE(shown.output.find("Notes :\n  Frileuse.\n  Revoir dans un mois.\n"),
            std::string::npos)
      << shown.output;
  // There are only consultations 1 and 2: an unknown number is a failure.
  EXPECT_EQ(RunToolIn("b", "suivi show 9").status, 1);
}

TEST(ToolSuivi, BadInputOrAHeldLockWritesNothing) {
  test::TempFolder dir;
  MakeWorkingFolder("a");
  std::string bad = FollowUpExport();
  // Puts a blank in place of the T in the second date only. Both texts have 19 characters, so
  // nothing else moves.
  bad.replace(bad.find("2026-12-01T09:00:00"), 19, "2026-12-01 09:00:00");
  test::WriteFile("bad.json", bad);
  const Outcome refused = RunToolIn("a", "suivi import ../bad.json");
  EXPECT_EQ(refused.status, 1);
  // The first consultation is valid and the fault is in the second, which must be named by
  // patient, consultation and line.
  EXPECT_NE(refused.output.find("patient 1 consultation 2 (ligne 3) : date invalide"),
            std::string::npos)
      << refused.output;
  EXPECT_NE(refused.output.find("Rien n'a été écrit."), std::string::npos);
  // The patient and the valid consultation must not be stored on their own: the whole import is
  // dropped before the database is made.
  EXPECT_FALSE(test::FileExists("a/Suivi.db"));

  // The consultations are guarded by the same lock file as the records, so holding that one must
  // stop this import too.
  const int fd = open("a/Dossiers.Lck", O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  test::WriteFile("good.json", FollowUpExport());
  const Outcome held = RunToolIn("a", "suivi import ../good.json");
  EXPECT_EQ(held.status, 1);
  EXPECT_NE(held.output.find("sont ouverts dans un autre Lisdor"), std::string::npos)
      << held.output;
  EXPECT_FALSE(test::FileExists("a/Suivi.db"));
  // Released so that the import below can fill the database which the reading commands need.
  close(fd);
  ASSERT_EQ(RunToolIn("a", "suivi import ../good.json").status, 0);
  // Reading beside a program that holds the records needs no lock, and writes nothing.
  const int again = open("a/Dossiers.Lck", O_RDWR);
  // Taken again, this time to show that listing and exporting go on while another program holds
  // the records.
  ASSERT_EQ(flock(again, LOCK_EX | LOCK_NB), 0);
  const std::string before = test::ReadFile("a/Suivi.db");
  EXPECT_NE(RunToolIn("a", "suivi list", true).output.find("DUPONT"), std::string::npos);
  EXPECT_EQ(RunToolIn("a", "suivi export", true).status, 0);
  EXPECT_EQ(test::ReadFile("a/Suivi.db"), before);
  // A journal beside the database would be the trace of a write begun by a reading command.
  EXPECT_FALSE(test::FileExists("a/Suivi.db-journal"));
  close(again);
}

}  // namespace
}  // namespace lisdor
