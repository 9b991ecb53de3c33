// lisdor-tool compare: the case text, or its results as JSON, for answers given on the
// command line or one case a line on standard input.
#include "tool/compare_command.h"

#include <cstdio>
#include <iostream>

#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "platform/cp850.h"
#include "platform/printable_text.h"
#include "questionnaire/questionnaire.h"
#include "tool/batch_json.h"
#include "tool/data_files.h"
#include "tool/explain_output.h"
#include "tool/number_argument.h"
#include "tool/parallel_batch.h"
#include "tool/tool_commands.h"
#include "tool/tool_report.h"
#include "tool/tool_streams.h"

namespace lisdor::tool {

// Accepts the whole text or gives nothing, never a part of the answers. Symptoms count from 1 and
// characters from 0, so symptom 1 is text[0].
std::optional<ProfileText> ParseAnswers(std::string_view text) {
  if (text.size() != kMaxSymptoms) return std::nullopt;
  ProfileText answers;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    const char c = text[s - 1];
    if (c != '-' && (c < '0' || c > '9')) return std::nullopt;
    answers[s] = c;
  }
  return answers;
}

// Gives a reason for each text that ParseAnswers refuses and an empty string for each one it
// accepts; the two must change together. The length limit comes first because ReadBoundedLine cuts
// longer lines, so their size is not the real one. A wrong character comes before a wrong count:
// "12x" is told of its third character, not of its length.
std::string AnswersFault(std::string_view text) {
  if (text.size() > kLongestBatchLine) {
    return "la ligne dépasse " + std::to_string(kLongestBatchLine) +
           " octets : elle est refusée sans être lue plus loin";
  }
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that bytes from 0x80 up do not turn negative in the range tests and in the
    // hexadecimal form.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '-' || (c >= '0' && c <= '9')) continue;
    char shown[16];
    // Blanks, control characters and bytes outside ASCII are shown as numbers: one byte of a UTF-8
    // character would spoil the message. An "é" is reported by its first byte, 0xC3.
    if (c > 0x20 && c < 0x7F) {
      std::snprintf(shown, sizeof shown, "« %c »", c);
    } else {
      std::snprintf(shown, sizeof shown, "0x%02X", c);
    }
    return "le caractère " + std::to_string(i + 1) + " (" + shown +
           ") n'est ni « - » ni un chiffre";
  }
  if (text.size() != kMaxSymptoms) {
    return "les réponses doivent compter 278 caractères, « - » ou un chiffre (" +
           std::to_string(text.size()) + " reçus)";
  }
  return "";
}

// Lines that are all blanks stay as empty lines, so the output has kCaseTextLines lines whatever
// the case.
std::string CaseTextLines(const CaseText& text) {
  std::string out;
  for (int i = 1; i <= kCaseTextLines; ++i) {
    std::string line = Cp850ToUtf8(text[i]);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out += line;
    out += '\n';
  }
  return out;
}

// The name has a fixed width and is taken by its size, without a terminator; the blanks that fill
// it are cut after conversion.
std::string RemedyNameText(int remedy, const RemedyName& nameOf) {
  const PatientName name = nameOf(remedy);
  std::string text = Cp850ToUtf8(std::string_view(name.data(), name.size()));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Leaves the JSON object open; MatchScoreJson adds the rest and the closing brace. The cut lies
// here because BatchJson prepares one piece per remedy and one per score, and joins them later.
std::string MatchRemedyJson(int remedy, const RemedyName& nameOf) {
  return "{\"remedy\": " + std::to_string(remedy) +
         ", \"name\": " + JsonString(RemedyNameText(remedy, nameOf));
}

std::string MatchScoreJson(int z, double chance) {
  // The grade as the results page words it, without the blanks of its column.
  std::string grade = Cp850ToUtf8(GradeField(chance));
  while (!grade.empty() && grade.back() == ' ') grade.pop_back();
  char chanceText[32];
  // Six significant digits: 0.123456789 is written 0.123457.
  std::snprintf(chanceText, sizeof chanceText, "%.6g", chance);
  return ", \"z\": " + std::to_string(z) + ", \"grade\": " + JsonString(grade) +
         ", \"chance\": " + chanceText + "}";
}

// BatchJson writes the same line from its pieces, so a change of wording or spacing here has to be
// made there too. A case that was not compared gets an empty list.
std::string SummaryJson(const CaseSummary& summary, const RemedyName& nameOf) {
  std::string out = "{\"described\": " + std::to_string(summary.described) + ", \"matches\": [";
  if (summary.compared) {
    for (int i = 0; i < kMatchCount; ++i) {
      const RemedyMatch& m = summary.matches[i];
      if (i > 0) out += ", ";
      out += MatchRemedyJson(m.remedy, nameOf);
      out += MatchScoreJson(m.z, m.chance);
    }
  }
  return out + "]}";
}

// Works on the case that TheCase hands out by reference, not on a copy: the answers stay in it
// after the return and the next call replaces them.
CaseSummary CompareAnswers(const ProfileText& answers, CaseText& text) {
  CaseState& c = TheCase();
  c.text = answers;
  return FillCaseText(c, TheQuestionnaire(), TheRemedyData(), MmhRemedyName, text);
}

namespace {

// Reads one line without its line end, keeping at most kLongestBatchLine + 1 of its bytes (so
// that a longer one is known as such) and skipping the rest. False at the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  // Tells a last line without a line end, which is still returned, from input that ends just after
  // a '\n', which gives no extra empty line.
  bool any = false;
  for (int c; (c = buffer->sbumpc()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') return true;
    if (line.size() <= kLongestBatchLine) line += static_cast<char>(c);
  }
  // Reading from the buffer directly leaves the stream's flags alone, so the end is recorded by
  // hand.
  in.setstate(std::ios::eofbit);
  return any;
}

}  // namespace

// Writes one JSON line for each line read, refused or not, so that output line n answers input
// line n. A refused line does not stop the batch; it makes the final status 2.
int CompareBatch(std::istream& in, std::FILE* out, bool explain) {
  CaseText text;
  int status = 0;
  std::string line;
  long number = 0;
  while (ReadBoundedLine(in, line)) {
    ++number;
    // Lines ended by CR LF would otherwise have one character too many and be refused.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::optional<ProfileText> profile = ParseAnswers(line);
    if (!profile) {
      std::fputs(RefusedLineMessage(number, AnswersFault(line)).c_str(), stderr);
      std::fputs(kRefusedLineJson, out);
      status = 2;
      continue;
    }
    const CaseSummary summary = CompareAnswers(*profile, text);
    // The explanation is made before the next CompareAnswers puts other answers in the case.
    const std::string json =
        (explain ? ExplainedSummaryJson(summary, ExplainComparedCase(summary), MmhRemedyName)
                 : SummaryJson(summary, MmhRemedyName)) +
        "\n";
    std::fwrite(json.data(), 1, json.size(), out);
  }
  return status;
}

namespace {

constexpr const char* kUsage =
    "usage : lisdor-tool compare --answers S [--json] [--explain]\n"
    "        lisdor-tool compare --batch [--jobs N | --explain]\n"
    "  S : 278 caractères, « - » (sans réponse) ou un chiffre de 0 à 9, symptôme 1 en tête\n"
    "  N : nombre de fils de calcul (par défaut, un par processeur)\n";

constexpr int kMaxJobs = 1024;

// The number after --jobs, or -1 when it is not a whole number from 1 to kMaxJobs.
int ParseJobs(const std::string& text) {
  const std::optional<uint64_t> n = ParseWhole(text);
  // The range is tested on the 64-bit value, before the cast: 4294967297 cast first would pass as
  // 1.
  return n && *n >= 1 && *n <= kMaxJobs ? static_cast<int>(*n) : -1;
}

int BadArguments(const std::string& why) {
  std::fprintf(stderr, "lisdor-tool compare : %s\n%s", why.c_str(), kUsage);
  return 2;
}

}  // namespace

// Checks the arguments, then the answers or standard input, and loads the data files last, so that
// a mistyped command is answered without reading them. Returns 2 for bad arguments and 1 when
// standard input or the data cannot serve.
int RunCompare(const Args& args) {
  std::optional<std::string> answers;
  bool json = false;
  bool batch = false;
  int jobs = 0;  // 0: one a processor
  bool explain = false;
  for (size_t i = 0; i < args.size(); ++i) {
    // A repeated --answers is caught first, one followed by a value next; the test further down is
    // left with one that ends the command line.
    if (args[i] == "--answers" && answers) {
      return BadArguments("--answers est donné deux fois");
    } else if (args[i] == "--answers" && i + 1 < args.size()) {
      // The next argument is taken whatever it looks like: after "--answers --json", "--json" is
      // the answer string, which ParseAnswers then refuses.
      answers = args[++i];
    } else if (args[i] == "--json") {
      // Matters with --answers alone; the batch writes JSON in either case.
      json = true;
    } else if (args[i] == "--batch") {
      batch = true;
    } else if (args[i] == "--explain") {
      explain = true;
    } else if (args[i] == "--jobs") {
      // A missing number gives -1 like a wrong one. ParseJobs does not return 0, so 0 keeps
      // meaning that --jobs was not given.
      jobs = i + 1 < args.size() ? ParseJobs(args[++i]) : -1;
      if (jobs < 0)
        return BadArguments("--jobs demande un nombre de 1 à " + std::to_string(kMaxJobs));
    } else if (args[i] == "--answers") {
      return BadArguments("il manque les réponses après --answers");
    } else {
      return BadArguments("argument inconnu " + QuotedInput(args[i]));
    }
  }
  // Equal means both were given or neither; past this test exactly one of them is there.
  if (batch == answers.has_value()) {
    return BadArguments(batch ? "--batch et --answers s'excluent"
                              : "il manque --answers ou --batch");
  }
  if (jobs != 0 && !batch) return BadArguments("--jobs ne va qu'avec --batch");
  if (jobs != 0 && explain) return BadArguments("--jobs et --explain s'excluent");
  std::optional<ProfileText> profile;
  if (answers) {
    profile = ParseAnswers(*answers);
    if (!profile) return BadArguments(AnswersFault(*answers));
  } else if (const std::string fault = StdinFault(); !fault.empty()) {
    std::fprintf(stderr, "lisdor-tool compare : %s : rien ne peut y être lu.\n", fault.c_str());
    return 1;
  }

  const DataReport report = LoadDataFiles(false);
  if (!report.CanCompare()) {
    PrintFaults(report, stderr);
    return 1;
  }

  CaseText text;
  if (!batch) {
    // profile holds a value here: without --batch there are answers, and refused ones have already
    // returned.
    const CaseSummary summary = CompareAnswers(*profile, text);
    const std::string out = explain ? ExplainedOutput(summary, text, json)
                            : json  ? SummaryJson(summary, MmhRemedyName) + "\n"
                                    : CaseTextLines(text);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
  }

  // The explanations take the plain path, one case after the other.
  const int status =
      explain ? CompareBatch(std::cin, stdout, true)
              : CompareBatchParallel(stdin, stdout, jobs != 0 ? jobs : AvailableProcessors());
  // To the reading loop a failed read looks like the end of the input, so it is asked about
  // afterwards and replaces the batch's status; the lines already written stay.
  if (StdinReadFailed()) {
    std::fprintf(stderr, "lisdor-tool compare : l'entrée standard ne peut pas être lue.\n");
    return 1;
  }
  return status;
}

}  // namespace lisdor::tool
