/*
 * Checks how the explanation of a comparison is written, both as text and as JSON. One test fills
 * a questionnaire and an Explanation by hand and compares ExplanationJson with a literal string.
 * The others run RunCompare and CompareBatch on a data folder written by the fixture, and check
 * where the explanation lands in the output. Their expected JSON comes from CompareAnswers, whose
 * summary is then passed to ExplainComparedCase and ExplainedSummaryJson.
 */
#include "tool/explain_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "analysis/data_folder.h"
#include "platform/cp850.h"
#include "support/stream_text.h"
#include "support/text_lines.h"
#include "tool/compare_command.h"
#include "tool/data_files.h"
#include "tool/tool_commands.h"

namespace lisdor::tool {
namespace {

using test::AnswerString;

// Symptoms 1..3 on page 7, written as the questionnaire writes them.
std::unique_ptr<Questionnaire> ThreeSymptoms() {
  auto q = std::make_unique<Questionnaire>();
  q->symptomCount = 3;
  q->pages[7].firstLine = 10;
  const char* wordings[] = {"Frileux", "Peur du \"noir\"", "Soif intense"};
  for (int s = 1; s <= 3; ++s) {
    // The wording is CP850, one byte a character, so resizing to 71 bytes also gives 71 columns.
    // The expected JSON has "Soif intense" alone: the leading "S ", the dots and the closing "="
    // must all be stripped.
    std::string line = "S " + Utf8ToCp850(wordings[s - 1]) + " ";
    line.resize(71, '.');
    q->lines[10 + s - 1].text = line + "=";
    q->symptoms[s] = SymptomRef{5, 7, static_cast<uint8_t>(s)};
  }
  return q;
}

// The name is padded with blanks and has no closing zero; a text longer than the array is cut.
PatientName Named(const char* text) {
  PatientName name;
  name.fill(' ');
  for (size_t i = 0; text[i] != 0 && i < name.size(); ++i) name[i] = text[i];
  return name;
}

TEST(ExplanationJson, HoldsCandidatesWithTheirGradesAndTheSymptomsToAsk) {
  const auto q = ThreeSymptoms();
  Explanation e;
  Candidate& first = e.candidates.emplace_back();
  first.remedy = 12;
  first.grades[1] = 8;
  first.grades[2] = 7;
  first.grades[3] = 6;
  first.agree = {{1, 9, 8}};
  first.contrary = {{2, 0, 7}};
  Candidate& second = e.candidates.emplace_back();
  second.remedy = 30;
  // An explicit 0 differs from a grade left unset: the JSON below gives 0 for symptom 3 but null
  // for symptom 2, which this candidate never sets.
  second.grades[3] = 0;
  // Symptom 3 comes before 2 to show that the order of this list is kept, not sorted by number.
  // The second value of each entry does not appear in the JSON.
  e.ask = {{3, 18.0}, {2, 12.0}};
  const RemedyName nameOf = [](int n) { return Named(n == 12 ? "Bryonia alba" : "Sulphur"); };
  EXPECT_EQ(ExplanationJson(e, *q, nameOf),
            "{\"leads\": false, \"candidates\": ["
            "{\"remedy\": 12, \"name\": \"Bryonia alba\", \"lead\": false, "
            "\"agree\": [{\"symptom\": 1, \"patient\": 9, \"remedy\": 8}], "
            "\"contrary\": [{\"symptom\": 2, \"patient\": 0, \"remedy\": 7}]}, "
            "{\"remedy\": 30, \"name\": \"Sulphur\", \"lead\": false, \"agree\": [], "
            "\"contrary\": []}], "
            "\"ask\": [{\"symptom\": 3, \"text\": \"Soif intense\", \"grades\": [6, 0]}, "
            "{\"symptom\": 2, \"text\": \"Peur du \\\"noir\\\"\", \"grades\": [7, null]}]}");

  // Leads are marked as such, on the explanation and on each candidate.
  e.leads = true;
  for (Candidate& c : e.candidates) c.lead = true;
  const std::string leads = ExplanationJson(e, *q, nameOf);
  // rfind from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(leads.rfind("{\"leads\": true, ", 0), 0u);
  EXPECT_NE(leads.find("\"name\": \"Sulphur\", \"lead\": true"), std::string::npos);
}

// The folder member is constructed before SetUp runs and lasts until the test object is destroyed,
// so the data files are written into it and stay for the whole test.
struct ExplainOnDataFolder : testing::Test {
  test::TempFolder folder;
  void SetUp() override { test::WriteDataFolder(); }
};

// A framing test: where the explanation goes in the text and in the JSON, the JSON made by
// the functions under test; its content is checked against hand-written lines above.
TEST_F(ExplainOnDataFolder, ExplainFramingAddsTheExplanationToTheTextAndToTheJson) {
  const std::string answers = AnswerString(test::DataFolderRemedyAnswers(17));
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", answers, "--explain"}), 0);
  const auto lines = test::TextLines(testing::internal::GetCapturedStdout());
  ASSERT_GT(lines.size(), 46u);
  // The case text first, unchanged, then the explanation after a blank line.
  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", answers}), 0);
  const auto plain = test::TextLines(testing::internal::GetCapturedStdout());
  // Only as many lines as the plain output has are compared; what follows them is the explanation.
  EXPECT_TRUE(std::equal(plain.begin(), plain.end(), lines.begin()));
  EXPECT_EQ(lines[44], "");
  EXPECT_EQ(lines[45], "Différentiel :");
  EXPECT_EQ(lines[47], "  1. REMEDE 017");

  testing::internal::CaptureStdout();
  ASSERT_EQ(RunCompare({"--answers", answers, "--json", "--explain"}), 0);
  const std::string json = testing::internal::GetCapturedStdout();
  CaseText text;
  const CaseSummary summary = CompareAnswers(*ParseAnswers(answers), text);
  std::string head = SummaryJson(summary, MmhRemedyName);
  // The closing brace is taken off so that the "explain" member can follow the summary's own
  // members in the same object.
  head.pop_back();
  EXPECT_EQ(
      json.rfind(head + ", \"explain\": {\"leads\": false, \"candidates\": [{\"remedy\": 17, ", 0),
      0u);
  EXPECT_EQ(json,
            ExplainedSummaryJson(summary, ExplainComparedCase(summary), MmhRemedyName) + "\n");
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1);
}

// A framing test: one explained object per input line.
TEST_F(ExplainOnDataFolder, BatchExplainFramingGivesOneObjectALineWithItsExplanation) {
  // CompareBatch is called directly here, not through RunCompare, so the test loads the data files
  // itself first.
  ASSERT_TRUE(LoadDataFiles(false).CanCompare());
  const std::string a = AnswerString(test::DataFolderRemedyAnswers(3));
  std::istringstream in(a + "\nbad\n");
  std::FILE* out = std::tmpfile();
  testing::internal::CaptureStderr();
  // One refused line is enough for status 2, even though the line before it was compared.
  EXPECT_EQ(CompareBatch(in, out, true), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ligne 2"), std::string::npos);
  const std::string got = test::ReadBack(out);
  std::fclose(out);
  const auto lines = test::TextLines(got);
  ASSERT_EQ(lines.size(), 2u);
  CaseText text;
  const CaseSummary summary = CompareAnswers(*ParseAnswers(a), text);
  EXPECT_EQ(lines[0], ExplainedSummaryJson(summary, ExplainComparedCase(summary), MmhRemedyName));
  // The refused line still gets an object in its place, so output line n answers input line n; the
  // line number goes to standard error.
  EXPECT_EQ(lines[1], "{\"error\": \"réponses invalides\"}");
}

}  // namespace
}  // namespace lisdor::tool
