#include "tool/data/guided_evaluation.h"

#include <gtest/gtest.h>

#include <string>

namespace lisdor::data {
namespace {

const std::string kData = std::string(LISDOR_SOURCE_DIR) + "/data";

// On the shipped data: every polychrest of the sources is found, and asking the symptoms to
// examine finds more of them first than asking as many in questionnaire order, every round.
TEST(GuidedEvaluation, GuidedRoundsBeatQuestionnaireOrderOnTheShippedData) {
  EvaluationData d;
  ASSERT_EQ(LoadEvaluationData(kData, d), "");
  const std::vector<int> polychrests = SourcePolychrests(kData + "/source", d);
  ASSERT_GE(polychrests.size(), 40u);
  const GuidedEvaluation g = EvaluateGuided(d, polychrests);
  EXPECT_EQ(g.cases, static_cast<int>(polychrests.size()));
  EXPECT_EQ(g.guided[0], g.ordered[0]) << GuidedSummaryLine(g, "grands polychrestes");
  for (int round = 1; round <= kGuidedRounds; ++round) {
    EXPECT_GT(g.guided[round], g.ordered[round]) << GuidedSummaryLine(g, "grands polychrestes");
  }
}

}  // namespace
}  // namespace lisdor::data
