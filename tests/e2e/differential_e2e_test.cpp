// The real lisdor in tmux with the shipped data: a remedy recalled from the materia medica,
// its differential opened by D, a symptom to examine chosen there, graded in the
// questionnaire, and "?" again showing it among the answered symptoms.
#include <gtest/gtest.h>
#include <unistd.h>

#include "journey_fixture.h"
#include "tmux_fixture.h"

namespace lisdor {
namespace {

constexpr const char* kFrame = "║";

// The text of a window row after its left frame, up to the first two blanks.
std::string FirstField(const std::string& row) {
  const size_t frame = row.find(kFrame);
  if (frame == std::string::npos) return "";
  std::string text = row.substr(frame + std::string(kFrame).size());
  while (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text.substr(0, text.find("  "));
}

// What stands after the wording on its row, blanks dropped: the first grade shown.
char GradeAfter(const std::string& row, const std::string& wording) {
  const size_t at = row.find(wording);
  if (at == std::string::npos) return 0;
  for (size_t i = at + wording.size(); i < row.size(); ++i) {
    if (row[i] != ' ') return row[i];
  }
  return 0;
}

class DifferentialJourney : public test::JourneyTest {};

TEST_F(DifferentialJourney, ARecalledRemedyThenASymptomToExamineGradedAndComparedAgain) {
  const std::string lisdor = std::string(LISDOR_BINARY_DIR) + "/lisdor";
  test::TmuxSession tmux(dir_.path().string(), lisdor + "; echo EXIT=$?; sleep 60");
  ASSERT_NO_FATAL_FAILURE(test::OpenKnownRemedies(tmux));
  // The first remedy of the list, whatever it is.
  const std::string remedy = FirstField(tmux.Capture()[1]);
  ASSERT_FALSE(remedy.empty());
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("(Appel de la MMH)"));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("-=- Résumé du cas -=-"));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("-=- Remèdes probables -=-"));
  ASSERT_TRUE(tmux.WaitFor("D Différentiel"));
  tmux.SendKeys("D");
  ASSERT_TRUE(tmux.WaitFor("Au symptôme"));
  ASSERT_TRUE(tmux.WaitFor(" Différentiel "));

  // Down the pages to the symptoms to examine; the first row that can be chosen from the
  // top is chosen, so the first of them is as many rows down as answered rows precede it.
  std::vector<std::string> rows = tmux.Capture();
  // (The list's last row on the screen is 22.)
  auto shown = [&] {
    const int at = test::RowHolding(rows, "À vérifier :");
    return at >= 0 && at < 22;
  };
  for (int page = 0; page < 20 && !shown(); ++page) {
    tmux.SendKeys("PgDn");
    usleep(200000);
    rows = tmux.Capture();
  }
  const int heading = test::RowHolding(rows, "À vérifier :");
  ASSERT_GT(heading, 2) << "no symptom to examine for " << remedy;
  const std::string wording = FirstField(rows[heading + 1]);
  ASSERT_FALSE(wording.empty()) << "nothing to examine for " << remedy;
  ASSERT_EQ(wording.find("(aucun"), std::string::npos) << "nothing to examine for " << remedy;
  for (int down = heading - 4; down > 0; --down) tmux.SendKeys("Down");
  usleep(200000);
  tmux.SendKeys("Enter");

  // The questionnaire at that symptom, not answered yet: graded 7, then "?" again.
  ASSERT_TRUE(tmux.WaitFor("? Résultat"));
  ASSERT_TRUE(tmux.WaitFor("S " + wording));
  rows = tmux.Capture();
  const int line = test::RowHolding(rows, "S " + wording);
  ASSERT_GE(line, 0);
  const size_t grade = rows[line].find("= -");
  ASSERT_NE(grade, std::string::npos) << rows[line];
  tmux.SendKeys("7");
  std::string graded = rows[line];
  graded.replace(grade, 3, "= 7");
  EXPECT_TRUE(tmux.WaitFor(graded)) << graded;
  tmux.SendKeys("?");
  ASSERT_TRUE(tmux.WaitFor("-=- Résumé du cas -=-"));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("-=- Remèdes probables -=-"));
  tmux.SendKeys("d");
  ASSERT_TRUE(tmux.WaitFor("Au symptôme"));

  // Now among the answered symptoms, with the patient's 7.
  int found = -1;
  for (int page = 0; page < 20 && found < 0; ++page) {
    rows = tmux.Capture();
    const int at = test::RowHolding(rows, wording);
    const int examine = test::RowHolding(rows, "À vérifier :");
    if (at >= 0 && (examine < 0 || at < examine)) found = at;
    if (found < 0) {
      tmux.SendKeys("PgDn");
      usleep(200000);
    }
  }
  ASSERT_GE(found, 0) << wording;
  EXPECT_EQ(GradeAfter(rows[found], wording), '7') << rows[found];

  // The case changed: Alt-X offers to store it; Esc ends without.
  tmux.SendKeys("M-x");
  ASSERT_TRUE(tmux.WaitFor("Ranger ce dossier"));
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitFor("EXIT=0"));
}

}  // namespace
}  // namespace lisdor
