#include "tool/data/data_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "analysis/profile_vector.h"
#include "support/temp_folder.h"
#include "tool/data/evaluate.h"
#include "tool/data/evaluate_robust.h"
#include "tool/data/passage_build.h"
#include "tool/data/source_text.h"
#include "tool/data_files.h"

namespace lisdor::data {
namespace {

const std::string kSource = std::string(LISDOR_SOURCE_DIR) + "/data/source";
const std::string kData = std::string(LISDOR_SOURCE_DIR) + "/data";

std::string Errors(const BuildLog& log) {
  std::string text;
  for (const std::string& e : log.Errors()) text += e + "\n";
  return text;
}

// One build of the supplied sources, shared by the tests of this file.
const BuiltData& Built() {
  static const BuiltData built = BuildData(kSource);
  return built;
}

TEST(SuppliedData, SourcesBuildWithoutFault) {
  EXPECT_TRUE(Built().log.Ok()) << Errors(Built().log);
  EXPECT_EQ(Built().quest.keys.size(), 278u);
  EXPECT_EQ(Built().remedies.size(), 398u);
}

TEST(SuppliedData, CommittedFilesMatchARebuild) {
  ASSERT_TRUE(Built().log.Ok()) << Errors(Built().log);
  test::TempFolder folder;
  BuildLog log;
  ASSERT_TRUE(WriteData(Built(), folder.path().string(), log)) << Errors(log);
  for (const char* name : kBuiltFiles) {
    const auto committed = ReadWholeFile(kData + "/" + name);
    const auto rebuilt = ReadWholeFile((folder.path() / name).string());
    ASSERT_TRUE(committed && rebuilt) << name;
    EXPECT_TRUE(*committed == *rebuilt)
        << name << " differs from its sources: run lisdor-tool build-data";
  }
}

// The committed files, copied into a fresh folder, load as the program loads them at start-up,
// without a missing file, an anomaly, an index line in error or a record message.
TEST(SuppliedData, CommittedFilesLoadWithoutAnyMessage) {
  test::TempFolder folder;
  for (const char* name : kBuiltFiles) {
    const auto bytes = ReadWholeFile(kData + "/" + name);
    ASSERT_TRUE(bytes) << name;
    test::WriteFile(name, *bytes);
  }
  const tool::DataReport report = tool::LoadDataFiles(false);
  EXPECT_TRUE(report.missing.empty());
  EXPECT_FALSE(report.anomaly);
  EXPECT_TRUE(report.indexLines.empty());
  EXPECT_EQ(report.passage, PassageLoad::Loaded);
  EXPECT_EQ(report.mmh, 0);
  EXPECT_TRUE(report.recordMessages.empty());
  EXPECT_TRUE(report.CanCompare());
}

TEST(SuppliedData, ASecondBuildGivesTheSameBytes) {
  const BuiltData again = BuildData(kSource);
  EXPECT_EQ(again.questFile, Built().questFile);
  EXPECT_EQ(again.indexFile, Built().indexFile);
  EXPECT_EQ(again.mmhFile, Built().mmhFile);
  EXPECT_EQ(again.passageFile, Built().passageFile);
}

TEST(SuppliedData, QuestionnaireLinesHaveTheirFixedColumns) {
  for (const std::string& line : Built().quest.lines) {
    EXPECT_LE(line.size(), 76u) << line;
    if (line.size() > 0 && line[0] == 'S') {
      EXPECT_EQ(line.size(), 72u) << line;
      EXPECT_EQ(line[71], '=') << line;
    }
  }
  EXPECT_EQ(Built().questFile.substr(Built().questFile.size() - 2), "\r\n");
}

// For every axis, the profile that drives S[k] as high, then as low, as it can go: each
// symptom unanswered, 0 or 9, whichever pushes furthest, with the largest answer 9.
TEST(SuppliedProjection, NoSumLeavesItsBoundOnTheWorstProfiles) {
  PassageTable table;
  std::copy(Built().passageFile.begin(), Built().passageFile.end(),
            reinterpret_cast<char*>(table.bytes.data()));
  for (int j = 1; j <= kFeatureCount; ++j) ASSERT_NE(table.Divisor(j), 0) << j;
  for (int k = 1; k <= kDimensions; ++k) {
    EXPECT_LE(AxisBound(table, k), kSumBound) << "axis " << k;
    for (int sign : {1, -1}) {
      CaseProfile worst;
      for (int s = 1; s <= kMaxSymptoms; ++s) {
        const double high = table.Coefficient(2 * s - 1, k) * 9000.0 / table.Divisor(2 * s - 1);
        const double low = table.Coefficient(2 * s, k) * 9000.0 / table.Divisor(2 * s);
        if (sign * high >= sign * low && sign * high > 0) worst[s] = 9;
        if (sign * low > sign * high && sign * low > 0) worst[s] = 0;
      }
      worst[1] = 9;  // the largest answer is 9, so the complements are full
      const auto w = AnswerFeatures(worst);
      double sum = 0;
      for (int j = 1; j <= kFeatureCount; ++j) {
        sum += table.Coefficient(j, k) * (w[j - 1] * 1000.0 / table.Divisor(j));
      }
      EXPECT_LE(std::abs(sum), kSumBound) << "axis " << k;
      // The reduction takes every answer of the worst profile: N is its answered count,
      // capped.
      int answered = 0;
      for (int s = 1; s <= kMaxSymptoms; ++s) answered += worst[s] != kNotAnswered ? 1 : 0;
      const ProfileVector v = MakeProfileVector(worst, table);
      EXPECT_EQ(v.N(), std::min(answered, kMaxUsableAnswers)) << "axis " << k;
    }
  }
}

TEST(SuppliedRemedies, NamesAreSortedPaddedAndStartWithALetter) {
  const auto& r = Built().remedies;
  for (size_t i = 0; i < r.size(); ++i) {
    const auto name = PaddedName(r[i].name);
    EXPECT_TRUE((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (i > 0) {
      const auto before = PaddedName(r[i - 1].name);
      EXPECT_LT(std::string(before.begin(), before.end()), std::string(name.begin(), name.end()));
    }
  }
}

TEST(SuppliedRemedies, EvaluationReachesItsAims) {
  test::TempFolder folder;
  BuildLog log;
  ASSERT_TRUE(WriteData(Built(), folder.path().string(), log));
  EvaluationData d;
  ASSERT_EQ(LoadEvaluationData(folder.path().string(), d), "");
  const Evaluation e = Evaluate(d, 20000801);
  EXPECT_EQ(e.selfTop1, e.selfCases) << SummaryLine(e);  // every remedy first on its own picture
  EXPECT_GE(e.perturbedTop3 * 100, 80 * e.perturbedCases) << SummaryLine(e);
  EXPECT_LE(e.tiesAtTop, 1.1) << SummaryLine(e);
  const RobustEvaluation robust = EvaluateRobust(d, 20000801);
  EXPECT_GE(robust.keynotesTop1 * 100, 90 * robust.keynoteCases) << RobustLines(d, 20000801, true);
  EXPECT_GE(robust.noisyTop3 * 100, 90 * robust.noisyCases) << RobustLines(d, 20000801, true);
}

// The noisy cases add common complaints by number: they must still be those complaints.
TEST(SuppliedRemedies, CommonComplaintsAreTheComplaintLines) {
  const QuestSource& q = Built().quest;
  std::vector<int> expected;
  for (const char* key : {"faiblesse", "tristesse", "anxiete", "irritabilite", "insomnie",
                          "sommeil_non_reparateur", "memoire_faible", "cephalee", "vertige",
                          "ballonnement", "constipation", "lombalgie"}) {
    expected.push_back(q.Number(key));
  }
  const auto complaints = CommonComplaints();
  EXPECT_EQ(std::vector<int>(complaints.begin(), complaints.end()), expected);
}

// Errors found when the pictures were reviewed against the classical sources, which later
// edits must not bring back: each grade is present (above 0) or not (absent or 0).
TEST(SuppliedRemedies, ReviewedPicturesKeepTheirMendedGrades) {
  const struct {
    const char* remedy;
    const char* key;
    bool graded;
  } cases[] = {
      {"Sulphur", "pieds_froids", true},  // cold feet by day, burning soles at night
      {"Sulphur", "aversion_viande", true},
      {"Sulphur", "grandes_quantites", true},
      {"Phosphorus", "grandes_quantites", true},
      {"Calcarea carbonica", "pieds_froids", true},  // cold damp feet
      {"Calcarea carbonica", "sueurs_pieds", true},
      {"Belladonna", "sans_soif", true},  // its fever is thirstless
      {"Belladonna", "soif_intense", false},
      {"Natrum muriaticum", "cephalee_battante", true},       // the hammering headache
      {"Anacardium orientale", "besoins_inefficaces", true},  // urging without result
      {"Anacardium orientale", "rectum_inactif", false},
  };
  auto find = [](const std::string& name) -> const RemedySource* {
    for (const RemedySource& r : Built().remedies) {
      if (r.name == name) return &r;
    }
    return nullptr;
  };
  for (const auto& c : cases) {
    const RemedySource* r = find(c.remedy);
    ASSERT_NE(r, nullptr) << c.remedy;
    const int grade = SignedAnswer(r->answers[Built().quest.Number(c.key)]);
    EXPECT_EQ(grade > 0, c.graded) << c.remedy << " " << c.key << " " << grade;
  }
  const RemedySource* narrow = find("Rhododendron");
  ASSERT_NE(narrow, nullptr);
  EXPECT_FALSE(narrow->polychrest);
}

// Twenty textbook pictures of great remedies, written as a practitioner grades a patient.
TEST(SuppliedRemedies, ClassicalCasesFindTheirRemedyAmongTheFirstThree) {
  test::TempFolder folder;
  BuildLog log;
  ASSERT_TRUE(WriteData(Built(), folder.path().string(), log));
  EvaluationData d;
  ASSERT_EQ(LoadEvaluationData(folder.path().string(), d), "");
  const std::string file = std::string(LISDOR_SOURCE_DIR) + "/tests/data/data/classical_cases.txt";
  const auto text = ReadWholeFile(file);
  ASSERT_TRUE(text);
  std::vector<RemedySource> cases;
  ParseRemedyFile(*text, file, Built().quest, cases, log);
  ASSERT_TRUE(log.Ok()) << Errors(log);
  ASSERT_EQ(cases.size(), 20u);
  for (const RemedySource& c : cases) {
    int remedy = 0;
    for (size_t i = 0; i < d.names.size(); ++i) {
      if (d.names[i] == c.name) remedy = static_cast<int>(i + 1);
    }
    ASSERT_NE(remedy, 0) << c.name;
    const int rank = RankOf(*d.remedy, c.answers, remedy);
    EXPECT_TRUE(rank >= 1 && rank <= 3) << c.name << " comes " << rank;
  }
}

}  // namespace
}  // namespace lisdor::data
