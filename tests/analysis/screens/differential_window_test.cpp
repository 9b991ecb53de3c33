#include "analysis/screens/differential_window.h"

#include <gtest/gtest.h>

#include "analysis/comparison.h"
#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "analysis/screens/summary_screen.h"
#include "analysis_screen_fixture.h"
#include "platform/cp850.h"
#include "questionnaire/symptom_text.h"
#include "shell/commands.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

using test::AnalysisScreens;
using test::UiHarness;

// The window's title on screen row 1, its heading on row 2, its rows from row 3 on; the
// text of a row from column 2.
constexpr int kFirstRow = 3;
constexpr int kTextColumn = 2;

void SetAnswers(const CaseProfile& answers) {
  const std::string s = test::AnswerString(answers);
  for (int i = 1; i <= kMaxSymptoms; ++i) TheCase().text[i] = s[i - 1];
}

// The case's strongest answer, the first in symptom order: the first row of the window.
int StrongestSymptom(const CaseProfile& answers) {
  int best = 0;
  for (int s = 1; s <= TheQuestionnaire().symptomCount; ++s) {
    if (answers[s] != kNotAnswered && (best == 0 || answers[s] > answers[best])) best = s;
  }
  return best;
}

// The heading is drawn in the normal colour.
bool Highlighted(const UiHarness& ui, int row) {
  return ui.Attr(kTextColumn, row) != ui.Attr(kTextColumn, 2);
}

TEST_F(AnalysisScreens, DOnTheRemediesOpensTheDifferentialAndEnterChoosesASymptom) {
  UiHarness ui;
  LoadData(ui);
  const CaseProfile answers = test::DataFolderRemedyAnswers(17);
  SetAnswers(answers);
  const int strongest = StrongestSymptom(answers);
  int result = -1;
  ui.Keys({kbEnter})
      .Type("D")
      .Check([&] {
        EXPECT_EQ(ui.app().HelpCtx(), hcDifferential);
        EXPECT_NE(ui.Row(1).find(" Différentiel "), std::string::npos);
        EXPECT_EQ(ui.Cols(2, 1, 9), " Symptôme");
        // Three columns of six, the names abbreviated, two alike told apart by their rank.
        const std::string heads = ui.Cols(2, 59, 20);
        EXPECT_EQ(heads.substr(0, 6), "REM-01") << ui.Row(2);
        EXPECT_NE(heads.substr(7, 6), heads.substr(0, 6));
        EXPECT_NE(heads.substr(14, 6), heads.substr(7, 6));
        const std::string wording = Cp850ToUtf8(SymptomWording(TheQuestionnaire(), strongest));
        EXPECT_EQ(ui.Cols(kFirstRow, kTextColumn, static_cast<int>(wording.size())), wording);
        EXPECT_TRUE(Highlighted(ui, kFirstRow));
        EXPECT_EQ(ui.Trimmed(24),
                  " Alt-X Quitter│F1 Début│Esc Retour│Ctrl-P Imprimer│↑↓ Choisir│◄┘ Au symptôme");
      })
      .Keys({kbDown})
      .Check([&] {
        EXPECT_FALSE(Highlighted(ui, kFirstRow));
        EXPECT_TRUE(Highlighted(ui, kFirstRow + 1));
      })
      .Type("x")
      .Check([&] { EXPECT_EQ(ui.Beeps(), 1); })
      .Keys({kbEsc})
      .Check([&] {
        // Back on the remedies, which stay open.
        EXPECT_EQ(ui.Row(1).find(" Différentiel "), std::string::npos);
        EXPECT_TRUE(ui.ScreenHas("-=- Remèdes probables -=-"));
        EXPECT_EQ(ui.app().HelpCtx(), hcPrintPrompt);
      })
      .Type("d")
      .Check([&] { EXPECT_TRUE(Highlighted(ui, kFirstRow)); })
      .Keys({kbEnter});
  ui.Run([&] { result = RunSummary(); });
  // Enter closes the differential, the remedies and the summary on the symptom chosen.
  EXPECT_EQ(result, cmShowSymptom);
  EXPECT_EQ(TheCase().nav.pendingSymptom, strongest);
}

// The strongest grades of a remedy, too few for a score.
CaseProfile ThinCase() {
  const CaseProfile own = test::DataFolderRemedyAnswers(17);
  CaseProfile thin;
  for (int s = 1, kept = 0; s <= TheQuestionnaire().symptomCount && kept < 5; ++s) {
    if (own[s] != kNotAnswered && own[s] > 0) {
      thin[s] = own[s];
      ++kept;
    }
  }
  return thin;
}

TEST_F(AnalysisScreens, AThinDescriptionShowsLeadsThenTheSymptomsToExamine) {
  UiHarness ui;
  LoadData(ui);
  SetAnswers(ThinCase());
  ui.Keys({kbEnter})
      .Type("D")
      .Check([&] {
        EXPECT_NE(ui.Row(1).find(" Pistes - description trop courte pour conclure "),
                  std::string::npos)
            << ui.Row(1);
        EXPECT_TRUE(Highlighted(ui, kFirstRow));
        // Five answers, a blank row, then the symptoms to examine.
        EXPECT_EQ(ui.Cols(kFirstRow + 6, 1, 13), " À vérifier :");
        EXPECT_NE(ui.Cols(kFirstRow + 7, 1, 20), std::string(20, ' '));
      })
      .Keys({kbPgDn})
      .Check([&] {
        // Everything fits on one page: the list stays and the first row is still chosen.
        EXPECT_EQ(ui.Cols(kFirstRow + 6, 1, 13), " À vérifier :");
        EXPECT_TRUE(Highlighted(ui, kFirstRow));
      })
      .Keys({kbEsc})
      .Check([&] { EXPECT_EQ(ui.app().HelpCtx(), hcPrintPrompt); })
      .Keys({kbEsc})
      .Check([&] { EXPECT_EQ(ui.app().HelpCtx(), hcRemedies); })
      .Keys({kbEsc});
  int result = -1;
  ui.Run([&] { result = RunSummary(); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ui.Beeps(), 0);
}

TEST_F(AnalysisScreens, OnTheMonochromeSetUpTheChosenRowStandsOut) {
  UiHarness ui(AppOptions{1});
  LoadData(ui);
  SetAnswers(ThinCase());
  ui.Keys({kbEnter})
      .Type("D")
      .Check([&] {
        EXPECT_TRUE(Highlighted(ui, kFirstRow));
        EXPECT_FALSE(Highlighted(ui, kFirstRow + 1));
      })
      .Keys({kbEsc, kbEsc, kbEsc});
  ui.Run([&] { RunSummary(); });
}

// On the probable remedies, Up and Down choose a remedy, Space marks up to three (their
// numbers left of the names), D compares the marked ones and M shows the chosen one's picture.
TEST_F(AnalysisScreens, MarkedRemediesAreComparedAndMShowsThePicture) {
  UiHarness ui;
  LoadData(ui);
  SetAnswers(test::DataFolderRemedyAnswers(17));
  RemedyMatches m{};
  const auto Whole = [](int remedy) {
    const PatientName name = MmhRemedyName(remedy);
    std::string text(name.begin(), name.end());
    return text.erase(text.find_last_not_of(' ') + 1);
  };
  ui.Keys({kbEnter})
      .Check([&] { m = CompareProfile(TheCase().profile, TheRemedyData()); })
      .Keys({kbDown, kbSpace, kbDown, kbDown, kbDown, kbSpace})
      .Check([&] {
        // Line 23 of the case text on screen row 2.
        const int second = ResultLine(m, 1) - 21, fifth = ResultLine(m, 4) - 21;
        EXPECT_EQ(ui.Cols(second, 1, 5), "   1 ");
        EXPECT_EQ(ui.Cols(fifth, 1, 5), " ► 2 ");  // the pointer, the mark
      })
      .Type("D")
      .Keys({kbPgDn, kbPgDn, kbPgDn, kbPgDn, kbPgDn, kbPgDn})
      .Check([&] {
        // The columns' whole names, at the end: the marked remedies, not the first.
        EXPECT_TRUE(ui.ScreenHas(Whole(m[1].remedy))) << ui.Rows(0, 24);
        EXPECT_TRUE(ui.ScreenHas(Whole(m[4].remedy)));
        EXPECT_FALSE(ui.ScreenHas(Whole(m[0].remedy)));
      })
      .Keys({kbEsc})
      .Type("M")
      .Check([&] {
        EXPECT_NE(ui.Row(0).find(" Matière médicale : " + Whole(m[4].remedy) + " "),
                  std::string::npos)
            << ui.Row(0);
      })
      .Keys({kbEsc, kbUp, kbSpace, kbUp, kbSpace})  // a fourth mark is refused
      .Check([&] { EXPECT_EQ(ui.Beeps(), 1); })
      .Keys({kbEsc, kbEsc});
  ui.Run([&] { RunSummary(); });
}

// The chosen row's whole words stand on the bottom frame, an arrow tells of more rows below,
// and Right on a column's remedy row gives that column the next of the ten remedies.
TEST_F(AnalysisScreens, TheDifferentialShowsWholeWordsAndChangesAColumnsRemedy) {
  UiHarness ui;
  LoadData(ui);
  const CaseProfile answers = test::DataFolderRemedyAnswers(17);
  SetAnswers(answers);
  const std::string wording =
      Cp850ToUtf8(SymptomWording(TheQuestionnaire(), StrongestSymptom(answers)));
  std::string lastHead;
  ui.Keys({kbEnter})
      .Type("D")
      .Check([&] {
        EXPECT_EQ(ui.Cols(23, 2, static_cast<int>(wording.size())), wording);
        EXPECT_EQ(ui.Cols(22, 78, 1), "↓");  // more rows below the last shown
      })
      .Keys({kbPgDn, kbPgDn, kbPgDn, kbPgDn, kbPgDn, kbPgDn});
  for (int i = 0; i < 30; ++i) ui.Keys({kbDown});  // to the last column's remedy row
  ui.Check([&] {
      EXPECT_NE(ui.Row(23).find("◄┘ ou M sa matière médicale, ← → un autre des dix"),
                std::string::npos)
          << ui.Row(23);
      lastHead = ui.Row(23);  // the column's whole remedy name on the bottom frame
    })
      .Keys({kbRight})
      .Check([&] { EXPECT_NE(ui.Row(23), lastHead); })
      .Keys({kbLeft})
      .Check([&] { EXPECT_EQ(ui.Row(23), lastHead); })
      .Keys({kbEnter})
      .Check([&] { EXPECT_NE(ui.Row(0).find(" Matière médicale : "), std::string::npos); })
      .Keys({kbEsc, kbEsc, kbEsc, kbEsc});
  ui.Run([&] { RunSummary(); });
  EXPECT_EQ(ui.Beeps(), 0);
}

}  // namespace
}  // namespace lisdor
