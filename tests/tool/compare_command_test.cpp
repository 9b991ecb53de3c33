/*
 * Tests the compare command from its smallest parts up to whole runs: reading an answer string,
 * printing a result as JSON, refusing bad arguments or data, then comparing over a fixture data
 * folder. The parsing and printing tests need no files. The others work in a temporary current
 * folder, where RunCompare loads the data into objects shared by the whole process. Tests that
 * call CompareAnswers or CompareBatch themselves depend on that data being loaded first, by an
 * earlier RunCompare or by LoadDataFiles.
 */
#include "tool/compare_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include "analysis/data_folder.h"
#include "analysis/remedy_data.h"
#include "records/mmh_file.h"
#include "support/stream_text.h"
#include "support/text_lines.h"
#include "tool/data_files.h"
#include "tool/tool_commands.h"

namespace lisdor::tool {
namespace {

using test::AnswerString;

TEST(ParseAnswers, TakesExactly278DashesOrDigits) {
  std::string s(278, '-');
  s[0] = '9';
  s[277] = '0';
  const auto p = ParseAnswers(s);
  ASSERT_TRUE(p);
  // The profile is indexed by symptom from 1, the string from 0: symptom n is character n - 1, so
  // s[277] comes back at 278.
  EXPECT_EQ((*p)[1], '9');
  EXPECT_EQ((*p)[278], '0');
  EXPECT_FALSE(ParseAnswers(s.substr(1)));
  EXPECT_FALSE(ParseAnswers(s + "-"));
  // The length is right again here, so the letter alone causes the refusal.
  s[5] = 'x';
  EXPECT_FALSE(ParseAnswers(s));
}

TEST(AnswersFault, NamesTheFirstWrongCharacterWithItsPositionElseTheLength) {
  std::string sound(278, '-');
  std::string letter = sound;
  letter[16] = 'x';
  struct Case {
    std::string text;
    const char* fault;
  };
  // Positions count bytes from 1, so letter[16] is character 17. The two-byte é is reported by its
  // first byte only, in hexadecimal, as is the blank; the x is shown as itself. A leading blank
  // also makes the text 279 long, yet the blank is what is told.
  const Case cases[] = {
      {sound, ""},
      {letter, "le caractère 17 (« x ») n'est ni « - » ni un chiffre"},
      {"12x", "le caractère 3 (« x »)"},  // before the length
      {"--" + std::string("\xc3\xa9") + "--", "le caractère 3 (0xC3)"},
      {" " + sound, "le caractère 1 (0x20)"},
      {sound.substr(1),
       "les réponses doivent compter 278 caractères, « - » ou un chiffre (277 reçus)"},
      {sound + "-", "(279 reçus)"},
      {"", "(0 reçus)"},
  };
  for (const Case& c : cases) {
    const std::string fault = AnswersFault(c.text);
    // A sound text needs its own branch: searching for an empty string succeeds in any message, so
    // the check below would pass whatever the fault said.
    if (*c.fault == '\0') {
      EXPECT_EQ(fault, "");
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
    // Keeps the two functions in step: the fault is empty exactly when ParseAnswers accepts the
    // text.
    EXPECT_EQ(fault.empty(), ParseAnswers(c.text).has_value()) << fault;
  }
}

TEST(RunCompare, BadArgumentsGiveStatusTwo) {
  // These must be refused before any data is loaded, since missing data gives status 1 and not 2.
  // For --jobs, 0 and 1025 are out of range, 2x is not wholly a number, and the option is refused
  // beside --answers.
  const std::vector<Args> bad = {
      {},
      {"--answers"},
      {"--answers", "123"},
      {"--frobnicate"},
      {"--batch", "--answers", std::string(278, '-')},
      {"--answers", std::string(278, '-'), "--answers", std::string(278, '1')},
      {"--batch", "--jobs"},
      {"--batch", "--jobs", "0"},
      {"--batch", "--jobs", "1025"},
      {"--batch", "--jobs", "2x"},
      {"--batch", "--jobs", "-3"},
      {"--answers", std::string(278, '-'), "--jobs", "2"},
  };
  for (const Args& args : bad) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunCompare(args), 2) << args.size();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("lisdor-tool compare :"),
              std::string::npos);
  }
}

TEST(RunCompare, MissingDataGivesStatusOneAndNamesTheFiles) {
  test::TempFolder folder;
  testing::internal::CaptureStderr();
  // The arguments are valid, so the run gets past them and stops at the empty folder. Two names
  // are looked for because the message must list the missing files, not just the first one met.
  EXPECT_EQ(RunCompare({"--answers", std::string(278, '-')}), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"QUEST-fr.Txt\""), std::string::npos);
  EXPECT_NE(err.find("\"Passage6.Dta\""), std::string::npos);
}

TEST(RunCompare, AnAnswersOptionGivenTwiceIsRefusedByName) {
  const std::string a(278, '-');
  testing::internal::CaptureStderr();
  // The --json between the two shows that the repeat is noticed even when the options are not
  // adjacent.
  EXPECT_EQ(RunCompare({"--answers", a, "--json", "--answers", a}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--answers est donné deux fois"),
            std::string::npos);
}

// A materia medica that cannot serve: status 1, a message naming MMH.Lsr, no results.
TEST(RunCompare, WithoutAUsableMateriaMedicaNothingIsCompared) {
  std::vector<test::MmhSpoil> cases = test::UnloadableMmhCases();
  cases.push_back(
      {"too few remedies", [] { test::WriteFile("MMH.Lsr", test::MmhFileBytesCounting(10)); }});
  for (const test::MmhSpoil& c : cases) {
    test::TempFolder folder;
    // The sound folder comes first and is then spoiled: in the other order WriteDataFolder would
    // put a good MMH.Lsr back. The other files stay sound, so the failure can only come from this
    // one.
    test::WriteDataFolder();
    c.spoil();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunCompare({"--answers", AnswerString(test::DataFolderRemedyAnswers(5))}), 1)
        << c.what;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.what;
    EXPECT_NE(err.find("MMH.Lsr"), std::string::npos) << c.what << ": " << err;
    // TheMmh outlives the loop's folder, so it is freed to keep one case's contents from reaching
    // the next.
    FreeMmhFile(TheMmh());
  }
}

// Lines written out by hand: a name holding a backslash, double quotes, an accented
// letter and trailing blanks; chances where six significant digits round up, down, to a
// new power of ten or to the exponent form.
TEST(SummaryJson, MatchesHandWrittenLine) {
  // Names are held in DOS bytes padded with blanks: 0x82 is é in the DOS code page and must come
  // out as the UTF-8 pair C3 A9, with the padding gone.
  const RemedyName nameOf = [](int n) {
    std::string text = n == 7 ? "Ign\\a \"amara\" \x82t\x82" : n == 398 ? "Zincum" : "A \"B\"";
    PatientName name;
    name.fill(' ');
    std::copy(text.begin(), text.end(), name.begin());
    return name;
  };
  CaseSummary summary;
  summary.described = 12;
  summary.compared = true;
  // The grade follows the chance, not the score: z 28 with 0.000999999 is Remarquable while z 30
  // with 99.99995 is Très faible. As a double, 99.99995 lies just under the half and prints
  // 99.9999, whereas 99.999951 prints 100. 1234565 is an exact tie and goes to the even digit,
  // 1.23456e+06. Below 0.0001 the exponent form begins.
  const RemedyMatch matches[kMatchCount] = {{7, 46, 0.0001},
                                            {398, 37, 0.001155000000000025},
                                            {1, 30, 99.99995},
                                            {2, 29, 99.999951},
                                            {3, 28, 0.000999999},
                                            {4, 27, 0.0000999999},
                                            {5, 26, 12.3456789},
                                            {6, 25, 1234565.0},
                                            {8, 1, 46.019999999999996},
                                            {9, 0, 50}};
  std::copy(std::begin(matches), std::end(matches), summary.matches.begin());
  EXPECT_EQ(SummaryJson(summary, nameOf),
            "{\"described\": 12, \"matches\": ["
            "{\"remedy\": 7, \"name\": \"Ign\\\\a \\\"amara\\\" \xC3\xA9t\xC3\xA9\", \"z\": 46, "
            "\"grade\": \"Remarquable\", "
            "\"chance\": 0.0001}, "
            "{\"remedy\": 398, \"name\": \"Zincum\", \"z\": 37, \"grade\": \"Tr\xC3\xA8s forte\", "
            "\"chance\": 0.001155}, "
            "{\"remedy\": 1, \"name\": \"A \\\"B\\\"\", \"z\": 30, \"grade\": \"Tr\xC3\xA8s "
            "faible\", \"chance\": 99.9999}, "
            "{\"remedy\": 2, \"name\": \"A \\\"B\\\"\", \"z\": 29, \"grade\": \"Tr\xC3\xA8s "
            "faible\", \"chance\": 100}, "
            "{\"remedy\": 3, \"name\": \"A \\\"B\\\"\", \"z\": 28, \"grade\": \"Remarquable\", "
            "\"chance\": 0.000999999}, "
            "{\"remedy\": 4, \"name\": \"A \\\"B\\\"\", \"z\": 27, \"grade\": \"Remarquable\", "
            "\"chance\": 9.99999e-05}, "
            "{\"remedy\": 5, \"name\": \"A \\\"B\\\"\", \"z\": 26, \"grade\": \"Faible\", "
            "\"chance\": 12.3457}, "
            "{\"remedy\": 6, \"name\": \"A \\\"B\\\"\", \"z\": 25, \"grade\": \"Tr\xC3\xA8s "
            "faible\", \"chance\": 1.23456e+06}, "
            "{\"remedy\": 8, \"name\": \"A \\\"B\\\"\", \"z\": 1, \"grade\": \"Tr\xC3\xA8s "
            "faible\", \"chance\": 46.02}, "
            "{\"remedy\": 9, \"name\": \"A \\\"B\\\"\", \"z\": 0, \"grade\": \"Tr\xC3\xA8s "
            "faible\", \"chance\": 50}]}");
}

// Every entry of the chance table as the JSON prints it, with its grade, written out by hand.
TEST(SummaryJson, PrintsEachChanceOfTheTableWithSixDigits) {
  // The values follow the upper tail of the normal law in percent, with z in tenths of a standard
  // deviation: entry 10 is 15.87 and entry 20 is 2.28.
  const char* const printed[kNormalSteps] = {
      "50",     "46.02",   "42.07",   "38.21",   "34.46",   "30.85",   "27.43",  "24.2",
      "21.19",  "18.41",   "15.87",   "13.57",   "11.51",   "9.68",    "8.08",   "6.68",
      "5.48",   "4.46",    "3.59",    "2.87",    "2.28",    "1.79",    "1.39",   "1.07",
      "0.82",   "0.62",    "0.47",    "0.35",    "0.26",    "0.19",    "0.135",  "0.096",
      "0.069",  "0.048",   "0.034",   "0.024",   "0.0159",  "0.01155", "0.0072", "0.0052",
      "0.0032", "0.00262", "0.00204", "0.00146", "0.00088", "0.0003",  "0.0001"};
  // The grade of each entry: the first score whose chance falls below each bound.
  const auto grade = [](int z) {
    // For example, 23 has a chance of 1.07 and 24 has 0.82, so Très possible begins at 24.
    return z < 9    ? "Très faible"
           : z < 13 ? "Faible"
           : z < 24 ? "Possible"
           : z < 31 ? "Très possible"
           : z < 38 ? "Forte"
           : z < 44 ? "Très forte"
                    : "Remarquable";
  };
  const ChanceTable chance = MakeChanceTable();
  for (int z = 0; z < kNormalSteps; ++z) {
    // MatchScoreJson gives only the end of a match's object, from the comma after the name to the
    // closing brace.
    EXPECT_EQ(MatchScoreJson(z, chance[z]), ", \"z\": " + std::to_string(z) + ", \"grade\": \"" +
                                                grade(z) + "\", \"chance\": " + printed[z] + "}");
  }
}

// The folder member is built before SetUp runs, so the data files land in the temporary folder and
// not in the one the tests were started from.
struct DataFolder : testing::Test {
  test::TempFolder folder;
  void SetUp() override { test::WriteDataFolder(); }
};

TEST_F(DataFolder, TextIsTheFortyFourLinesOfTheCase) {
  CaseProfile answers = test::DataFolderRemedyAnswers(17);
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", AnswerString(answers)}), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  const auto lines = test::TextLines(out);
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[0], "");  // a blank line loses its blank
  EXPECT_EQ(lines[1].rfind("   Le patient (ou le remède) a été décrit comme ayant ", 0), 0u);
  EXPECT_EQ(lines[22], "    Remède               Ressemblance  Incertitude");
  EXPECT_EQ(lines[36], "Lecture des résultats :");
  for (const std::string& l : lines) EXPECT_TRUE(l.empty() || l.back() != ' ') << l;
}

// A framing test: the command's output is the summary's JSON of the same comparison, made by
// the function under test; its content is checked against hand-written lines above.
TEST_F(DataFolder, JsonFramingListsTheTenBestWithTheirChance) {
  const CaseProfile answers = test::DataFolderRemedyAnswers(17);
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", AnswerString(answers), "--json"}), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  // The same comparison run directly.
  CaseText text;
  // This needs no loading of its own: the RunCompare above left the data in place, and
  // MmhRemedyName and TheRemedyData read it too.
  const CaseSummary summary = CompareAnswers(*ParseAnswers(AnswerString(answers)), text);
  ASSERT_TRUE(summary.compared);
  EXPECT_EQ(out, SummaryJson(summary, MmhRemedyName) + "\n");
  EXPECT_EQ(out.rfind("{\"described\": ", 0), 0u);
  // 46 is the last index of the chance table. Starting there checks both that no score runs past
  // the table and that the matches come best first.
  int previous = 46;
  bool found17 = false;
  for (const RemedyMatch& m : summary.matches) {
    EXPECT_LE(m.z, previous);
    previous = m.z;
    EXPECT_DOUBLE_EQ(m.chance, TheRemedyData().chance[m.z]);
    found17 = found17 || m.remedy == 17;
  }
  EXPECT_TRUE(found17);  // its own profile resembles it closely
  EXPECT_GE(summary.matches[0].z, 40);
  EXPECT_NE(out.find("\"name\": \"REMEDE "), std::string::npos);
  // One brace opens the whole object and one opens each of the ten matches.
  EXPECT_EQ(std::count(out.begin(), out.end(), '{'), 11);
}

TEST_F(DataFolder, NothingDescribedGivesAnEmptyListAndABlankResultsPage) {
  const std::string none(278, '-');
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", none, "--json"}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"described\": 0, \"matches\": []}\n");
  // A 0 is an answer but not a described symptom, so a case of zeros gives the same result as one
  // without answers.
  std::string zeros(278, '0');
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", zeros}), 0);
  const auto lines = test::TextLines(testing::internal::GetCapturedStdout());
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[1], "   Le patient (ou le remède) a été décrit comme n'ayant pas de symptôme.");
  for (int i = 22; i < 44; ++i) EXPECT_EQ(lines[i], "") << i;
}

// A framing test: one line per input line, each the summary's JSON of its case.
TEST_F(DataFolder, BatchFramingAnswersOneObjectALine) {
  // CompareBatch is called directly here, without RunCompare, so the test has to load the data
  // itself.
  ASSERT_TRUE(LoadDataFiles(false).CanCompare());
  const std::string a = AnswerString(test::DataFolderRemedyAnswers(3));
  const std::string b = AnswerString(test::DataFolderRemedyAnswers(250));
  // The second line ends in a carriage return and line feed: were the return kept, the line would
  // count 279 characters and be refused.
  std::istringstream in(a + "\n" + b + "\r\nbad\n" + std::string(278, '-') + "\n");
  std::FILE* out = std::tmpfile();
  EXPECT_EQ(CompareBatch(in, out), 2);  // one line refused, the others answered
  // The text must be read before fclose, which deletes a tmpfile.
  const std::string got = test::ReadBack(out);
  std::fclose(out);
  const auto lines = test::TextLines(got);
  // A refused line still gets its own output line, so answers can be matched to input lines by
  // position.
  ASSERT_EQ(lines.size(), 4u);
  CaseText text;
  EXPECT_EQ(lines[0], SummaryJson(CompareAnswers(*ParseAnswers(a), text), MmhRemedyName));
  EXPECT_EQ(lines[1], SummaryJson(CompareAnswers(*ParseAnswers(b), text), MmhRemedyName));
  EXPECT_EQ(lines[2], "{\"error\": \"réponses invalides\"}");
  EXPECT_EQ(lines[3], "{\"described\": 0, \"matches\": []}");
}

}  // namespace
}  // namespace lisdor::tool
