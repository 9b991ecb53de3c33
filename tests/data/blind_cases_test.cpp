// Cases written blind, from the classical materia medica alone and in the questionnaire's
// words, without the remedy pictures of the data: a complete and a thin case for each great
// polychrest. They guard the data: a change that loses the classical pictures fails here.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/answer_rules.h"
#include "analysis/comparison.h"
#include "platform/cp850.h"
#include "tool/data/evaluate.h"
#include "tool/data/guided_evaluation.h"
#include "tool/data/line_measure.h"

namespace lisdor::data {
namespace {

const std::string kRoot = LISDOR_SOURCE_DIR;

struct BlindCase {
  std::string remedy;  // as the materia medica names it
  bool complete = false;
  std::vector<std::pair<int, std::string>> grades;  // grade, the symptom's words
};

std::vector<BlindCase> ReadCases(const std::string& path) {
  std::ifstream in(path);
  std::vector<BlindCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("= ", 0) == 0) {
      const size_t colon = line.rfind(" : ");
      cases.push_back({line.substr(2, colon - 2), line.substr(colon + 3) == "complet", {}});
    } else if (!cases.empty()) {
      cases.back().grades.push_back({line[0] - '0', line.substr(2)});
    }
  }
  return cases;
}

// Each symptom's words (UTF-8) to its number, as the program reads the questionnaire.
std::map<std::string, int> SymptomsByWords(const std::string& dir) {
  std::map<std::string, int> numbers;
  const std::vector<std::string> words = SymptomWordings(dir);
  for (size_t i = 0; i < words.size(); ++i) numbers[words[i]] = static_cast<int>(i + 1);
  return numbers;
}

TEST(BlindCases, TheClassicalPicturesFindTheirRemedy) {
  EvaluationData d;
  ASSERT_EQ(LoadEvaluationData(kRoot + "/data", d), "");
  const std::map<std::string, int> symptoms = SymptomsByWords(kRoot + "/data");
  ASSERT_EQ(symptoms.size(), 278u);
  std::map<std::string, int> remedies;
  for (size_t i = 0; i < d.names.size(); ++i) remedies[Cp850ToUtf8(d.names[i])] = int(i + 1);

  const std::vector<BlindCase> cases = ReadCases(kRoot + "/tests/data/data/blind_cases.txt");
  std::set<std::pair<std::string, bool>> written;
  int completeFirst = 0, completeCases = 0, thinTop3 = 0, thinScoring = 0;
  for (const BlindCase& c : cases) {
    SCOPED_TRACE(c.remedy);
    ASSERT_EQ(remedies.count(c.remedy), 1u);
    written.insert({c.remedy, c.complete});
    CaseProfile profile;
    for (const auto& [grade, words] : c.grades) {
      const auto s = symptoms.find(words);
      ASSERT_NE(s, symptoms.end()) << "no line says « " << words << " »";
      profile[s->second] = static_cast<uint8_t>(grade);
    }
    const int rank = RankOf(*d.remedy, profile, remedies[c.remedy]);
    if (c.complete) {
      ++completeCases;
      completeFirst += rank == 1;
    } else if (AnsweredAfterRules(profile) >= kMinComparedAnswers) {
      ++thinScoring;
      thinTop3 += rank >= 1 && rank <= 3;
    }
  }
  // A complete and a thin case for every great polychrest of the sources.
  for (int n : SourcePolychrests(kRoot + "/data/source", d)) {
    const std::string name = Cp850ToUtf8(d.names[static_cast<size_t>(n - 1)]);
    EXPECT_TRUE(written.count({name, true}) && written.count({name, false})) << name;
  }
  std::printf("cas à l'aveugle : complets premiers %d/%d, minces parmi les trois premiers %d/%d\n",
              completeFirst, completeCases, thinTop3, thinScoring);
  EXPECT_GE(10 * (completeFirst + thinTop3), 9 * (completeCases + thinScoring));
}

}  // namespace
}  // namespace lisdor::data
