// The real lisdor in tmux with the shipped data, on the road of finding and reading: a
// remedy recalled as the case, F4 finding "brul", Enter there and a grade, F5 showing it, the
// second and fifth probable remedies marked and compared, the picture of a candidate, Esc back.
#include <gtest/gtest.h>
#include <unistd.h>

#include "journey_fixture.h"
#include "tmux_fixture.h"

namespace lisdor {
namespace {

class FindingJourney : public test::JourneyTest {};

TEST_F(FindingJourney, SearchGradeReviewMarkCompareAndReadARemedy) {
  const std::string lisdor = std::string(LISDOR_BINARY_DIR) + "/lisdor";
  test::TmuxSession tmux(dir_.path().string(), lisdor + "; echo EXIT=$?; sleep 60");
  ASSERT_NO_FATAL_FAILURE(test::OpenKnownRemedies(tmux));
  tmux.SendKeys("puls");  // letters in a row: to Pulsatilla, shown on the frame
  ASSERT_TRUE(tmux.WaitFor("═ puls ═"));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Pulsatilla.......... (Appel de la MMH)"));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("-=- Résumé du cas -=-"));
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitFor("F4 Chercher │ F5 Relecture"));

  // F4, "brul": the lines that hold it, whatever their case and accents.
  tmux.SendKeys("F4");
  ASSERT_TRUE(tmux.WaitFor("Chercher un symptôme"));
  tmux.SendKeys("brul");
  ASSERT_TRUE(tmux.WaitFor("Mot cherché : brul_"));
  std::vector<std::string> rows = tmux.Capture();
  const int first = test::RowHolding(rows, "Mots trouvés") + 1;
  const int feet = test::RowHolding(rows, "Pieds brûlants");
  ASSERT_GT(feet, first - 1);
  for (int down = feet - first; down > 0; --down) tmux.SendKeys("Down");
  usleep(200000);
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("? Résultat"));
  ASSERT_TRUE(tmux.WaitFor("S Pieds brûlants"));
  tmux.SendKeys("7");
  bool graded = false;
  for (int wait = 0; wait < 50 && !graded; ++wait) {
    usleep(100000);
    rows = tmux.Capture();
    const int line = test::RowHolding(rows, "S Pieds brûlants");
    graded = line >= 0 && rows[line].find("= 7") != std::string::npos;
  }
  ASSERT_TRUE(graded);

  // F5: the whole case, the new grade among it.
  tmux.SendKeys("F5");
  ASSERT_TRUE(tmux.WaitFor("Relecture du cas"));
  bool seen = false;
  for (int page = 0; page < 10 && !seen; ++page) {
    seen = test::RowHolding(tmux.Capture(), "7  Pieds brûlants") >= 0;
    if (!seen) {
      tmux.SendKeys("PgDn");
      usleep(200000);
    }
  }
  EXPECT_TRUE(seen);
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitFor("? Résultat"));

  // "?", the probable remedies: the second and the fifth marked, then compared.
  tmux.SendKeys("?");
  ASSERT_TRUE(tmux.WaitFor("-=- Résumé du cas -=-"));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Espace Marquer"));
  tmux.SendKeys("Down");
  tmux.SendKeys("Space");
  tmux.SendKeys("Down");
  tmux.SendKeys("Down");
  tmux.SendKeys("Down");
  tmux.SendKeys("Space");
  ASSERT_TRUE(tmux.WaitFor("► 2"));
  EXPECT_GE(test::RowHolding(tmux.Capture(), "   1   "), 0);
  tmux.SendKeys("D");
  ASSERT_TRUE(tmux.WaitFor(" Différentiel "));

  // M on a candidate: its row at the end, then its picture; Esc back. The legend of the
  // marks stands on the way, before the symptoms to examine.
  seen = false;
  bool legend = false;
  for (int page = 0; page < 20 && !seen; ++page) {
    tmux.SendKeys("PgDn");
    usleep(200000);
    rows = tmux.Capture();
    seen = test::RowHolding(rows, "Remèdes des colonnes :") >= 0;
    legend = legend || test::RowHolding(rows, "+ concorde   ! contredit") >= 0;
  }
  ASSERT_TRUE(seen);
  EXPECT_TRUE(legend);
  for (int down = 0; down < 40; ++down) tmux.SendKeys("Down");
  ASSERT_TRUE(tmux.WaitFor("◄┘ ou M sa matière médicale"));
  tmux.SendKeys("M");
  ASSERT_TRUE(tmux.WaitFor("Matière médicale : "));
  ASSERT_TRUE(tmux.WaitFor("PgDn PgUp Défiler"));
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitFor("◄┘ Au symptôme"));
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitFor("Espace Marquer"));

  tmux.SendKeys("M-x");
  ASSERT_TRUE(tmux.WaitFor("Ranger ce dossier"));
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitFor("EXIT=0"));
}

}  // namespace
}  // namespace lisdor
