#include "tool/compare_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include "analysis/data_folder.h"
#include "analysis/remedy_data.h"
#include "records/mmh_file.h"
#include "tool/data_files.h"
#include "tool/tool_commands.h"

namespace lisdor::tool {
namespace {

using test::AnswerString;

std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(ParseAnswers, TakesExactly278DashesOrDigits) {
  std::string s(278, '-');
  s[0] = '9';
  s[277] = '0';
  const auto p = ParseAnswers(s);
  ASSERT_TRUE(p);
  EXPECT_EQ((*p)[1], '9');
  EXPECT_EQ((*p)[278], '0');
  EXPECT_FALSE(ParseAnswers(s.substr(1)));
  EXPECT_FALSE(ParseAnswers(s + "-"));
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
  const Case cases[] = {
      {sound, ""},
      {letter, "le caractère 17 (« x ») n'est ni « - » ni un chiffre"},
      {"12x", "le caractère 3 (« x »)"},  // before the length
      {"--" + std::string("\xc3\xa9") + "--", "le caractère 3 (0xC3)"},
      {" " + sound, "le caractère 1 (0x20)"},
      {sound.substr(1), "les réponses doivent compter 278 caractères, « - » ou un chiffre (277 reçus)"},
      {sound + "-", "(279 reçus)"},
      {"", "(0 reçus)"},
  };
  for (const Case& c : cases) {
    const std::string fault = AnswersFault(c.text);
    if (*c.fault == '\0') {
      EXPECT_EQ(fault, "");
    } else {
      EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
    EXPECT_EQ(fault.empty(), ParseAnswers(c.text).has_value()) << fault;
  }
}

TEST(RunCompare, BadArgumentsGiveStatusTwo) {
  const std::vector<Args> bad = {
      {},
      {"--answers"},
      {"--answers", "123"},
      {"--frobnicate"},
      {"--batch", "--answers", std::string(278, '-')},
      {"--answers", std::string(278, '-'), "--answers", std::string(278, '1')},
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
  EXPECT_EQ(RunCompare({"--answers", std::string(278, '-')}), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"QUEST-fr.Txt\""), std::string::npos);
  EXPECT_NE(err.find("\"Passage6.Dta\""), std::string::npos);
}

TEST(RunCompare, AnAnswersOptionGivenTwiceIsRefusedByName) {
  const std::string a(278, '-');
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunCompare({"--answers", a, "--json", "--answers", a}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("--answers est donné deux fois"),
            std::string::npos);
}

// A materia medica that cannot serve: status 1, a message naming MMH.Lsr, no results.
TEST(RunCompare, WithoutAUsableMateriaMedicaNothingIsCompared) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"missing", [] { std::filesystem::remove("MMH.Lsr"); }},
      {"read-only",
       [] { std::filesystem::permissions("MMH.Lsr", std::filesystem::perms::owner_read); }},
      {"count outside 0..400",
       [] {
         std::string bytes = test::MmhFileBytes();
         bytes[18] = '\xF4';  // 500
         bytes[19] = '\x01';
         test::WriteFile("MMH.Lsr", bytes);
       }},
      {"unknown origin", [] { test::WriteFile("MMH.Lsr", "1.7" + test::MmhFileBytes().substr(3)); }},
      {"too few remedies",
       [] {
         std::string bytes = test::MmhFileBytes();
         bytes[18] = '\x0A';  // 10
         bytes[19] = '\0';
         test::WriteFile("MMH.Lsr", bytes);
       }},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    test::WriteDataFolder();
    c.spoil();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunCompare({"--answers", AnswerString(test::DataFolderRemedyAnswers(5))}), 1)
        << c.what;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.what;
    EXPECT_NE(err.find("MMH.Lsr"), std::string::npos) << c.what << ": " << err;
    FreeMmhFile(TheMmh());
  }
}

struct DataFolder : testing::Test {
  test::TempFolder folder;
  void SetUp() override { test::WriteDataFolder(); }
};

TEST_F(DataFolder, TextIsTheFortyFourLinesOfTheCase) {
  CaseProfile answers = test::DataFolderRemedyAnswers(17);
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", AnswerString(answers)}), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  const auto lines = SplitLines(out);
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[0], "");  // a blank line loses its blank
  EXPECT_EQ(lines[1].rfind("   Le patient (ou le remède) a été décrit comme ayant ", 0), 0u);
  EXPECT_EQ(lines[22], "    Remède               Ressemblance  Incertitude");
  EXPECT_EQ(lines[36], "Lecture des résultats :");
  for (const std::string& l : lines) EXPECT_TRUE(l.empty() || l.back() != ' ') << l;
}

TEST_F(DataFolder, JsonListsTheTenBestWithTheirChance) {
  const CaseProfile answers = test::DataFolderRemedyAnswers(17);
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", AnswerString(answers), "--json"}), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  // The same comparison run directly.
  CaseText text;
  const CaseSummary summary = CompareAnswers(*ParseAnswers(AnswerString(answers)), text);
  ASSERT_TRUE(summary.compared);
  EXPECT_EQ(out, SummaryJson(summary, MmhRemedyName) + "\n");
  EXPECT_EQ(out.rfind("{\"described\": ", 0), 0u);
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
  EXPECT_EQ(std::count(out.begin(), out.end(), '{'), 11);
}

TEST_F(DataFolder, NothingDescribedGivesAnEmptyListAndABlankResultsPage) {
  const std::string none(278, '-');
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", none, "--json"}), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"described\": 0, \"matches\": []}\n");
  std::string zeros(278, '0');
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", zeros}), 0);
  const auto lines = SplitLines(testing::internal::GetCapturedStdout());
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[1], "   Le patient (ou le remède) a été décrit comme n'ayant pas de symptôme.");
  for (int i = 22; i < 44; ++i) EXPECT_EQ(lines[i], "") << i;
}

TEST_F(DataFolder, BatchAnswersOneObjectALine) {
  ASSERT_TRUE(LoadDataFiles(false).CanCompare());
  const std::string a = AnswerString(test::DataFolderRemedyAnswers(3));
  const std::string b = AnswerString(test::DataFolderRemedyAnswers(250));
  std::istringstream in(a + "\n" + b + "\r\nbad\n" + std::string(278, '-') + "\n");
  std::FILE* out = std::tmpfile();
  EXPECT_EQ(CompareBatch(in, out), 2);  // one line refused, the others answered
  std::rewind(out);
  std::string got;
  for (int c; (c = std::fgetc(out)) != EOF;) got += static_cast<char>(c);
  std::fclose(out);
  const auto lines = SplitLines(got);
  ASSERT_EQ(lines.size(), 4u);
  CaseText text;
  EXPECT_EQ(lines[0], SummaryJson(CompareAnswers(*ParseAnswers(a), text), MmhRemedyName));
  EXPECT_EQ(lines[1], SummaryJson(CompareAnswers(*ParseAnswers(b), text), MmhRemedyName));
  EXPECT_EQ(lines[2], "{\"error\": \"réponses invalides\"}");
  EXPECT_EQ(lines[3], "{\"described\": 0, \"matches\": []}");
}

}  // namespace
}  // namespace lisdor::tool
