// A summary that ends on a symptom chosen in the results (cmShowSymptom) takes the
// questionnaire to that symptom as the index does.
#include <gtest/gtest.h>

#include "questionnaire/screens/questionnaire_hooks.h"
#include "questionnaire/screens/questionnaire_levels.h"
#include "questionnaire/screens/screen_fixture.h"
#include "shell/commands.h"
#include "support/temp_folder.h"
#include "tv/keys.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

constexpr uint8_t kHighlight = 0x20;
constexpr int kAnswerColumn = 74;

// The symptom the stand-in summary ends on.
int chosen = 0;
int SummaryChoosing() {
  TheCase().nav.pendingSymptom = static_cast<int16_t>(chosen);
  return cmShowSymptom;
}

class SummarySymptom : public ::testing::Test {
 protected:
  void SetUp() override { test::LoadFixtureQuestionnaire(); }
  void TearDown() override { TheQuestionnaireHooks() = saved_; }
  // A harness whose '?' opens the stand-in summary.
  void Install() {
    saved_ = TheQuestionnaireHooks();
    TheQuestionnaireHooks().openSummary = SummaryChoosing;
  }
  NavigationState& nav() { return TheCase().nav; }

  test::TempFolder folder_;
  QuestionnaireHooks saved_;
};

TEST_F(SummarySymptom, OpensTheChosenSymptomFromAnyLevel) {
  test::UiHarness ui;
  Install();
  ui.Check([&] { chosen = 47; })  // sub-chapter 28 of chapter 4, from the main chapters
      .Type("?")
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3);
        EXPECT_EQ(nav().currentChapter, 4);
        EXPECT_EQ(nav().currentSubChapter, 28);
        EXPECT_EQ(nav().currentSymptom, 47);
        EXPECT_EQ(nav().pendingSymptom, 0);
        EXPECT_EQ(ui.Attr(kAnswerColumn, 4), kHighlight);
        chosen = 3;  // from a symptom page to one of chapter 1
      })
      .Type("?")
      .Check([&] {
        EXPECT_EQ(nav().currentChapter, 1);
        EXPECT_EQ(nav().currentSubChapter, 6);
        EXPECT_EQ(nav().currentSymptom, 3);
        EXPECT_EQ(nav().currentPage, 8);
        chosen = 4;  // on the page shown: the highlight moves
      })
      .Type("?")
      .Check([&] {
        EXPECT_EQ(nav().currentSymptom, 4);
        EXPECT_EQ(nav().currentPage, 8);
        EXPECT_EQ(ui.Attr(kAnswerColumn, 5), kHighlight);
        chosen = 200;  // beyond the questionnaire: nothing moves
      })
      .Type("?")
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep3);
        EXPECT_EQ(nav().currentSymptom, 4);
        EXPECT_EQ(nav().pendingSymptom, 0);
      })
      .Keys({kbEsc})
      .Check([&] { EXPECT_EQ(nav().currentSubChapter, 6); });
  ui.Run([&] { RunChapters(); });
  EXPECT_EQ(ui.Beeps(), 0);
}

}  // namespace
}  // namespace lisdor
