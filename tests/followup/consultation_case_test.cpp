/*
 * Builds cases in memory and checks what a reader gets from them: ranked matches become the kept
 * remedies, these fill the results page, and the case text goes into a printout. No store takes
 * part. Texts with accents are held in CP850, so they pass through Cp850ToUtf8 before they are
 * compared with literals.
 */
#include "followup/consultation_case.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"

namespace lisdor {
namespace {

// Pads with spaces up to the array's full size. The copy has no bound of its own, so text must fit
// in a PatientName.
PatientName Named(const std::string& text) {
  PatientName name;
  name.fill(' ');
  std::copy(text.begin(), text.end(), name.begin());
  return name;
}

TEST(ConsultationCase, TheRemediesAreKeptAsTheResultsPageShowsThem) {
  RemedyMatches matches{};
  const double chances[] = {0.0005, 0.05, 3, 3, 15, 25, 30, 35, 38, 39};
  // Remedy numbers run from 1, so match 0 is remedy 1. The chances rise, which puts the best one
  // first.
  for (int i = 0; i < kMatchCount; ++i) matches[i] = {static_cast<int16_t>(i + 1), 0, chances[i]};
  const auto names = [](int n) { return Named("REMEDE " + std::to_string(n)); };
  const std::vector<ShownRemedy> shown = ShownRemedies(matches, names);
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown[0], (ShownRemedy{1, "REMEDE 1", "Remarquable", "(< 0.001 %)", 0.0005}));
  EXPECT_EQ(shown[2], (ShownRemedy{3, "REMEDE 3", "Possible", "(  3 %)", 3}));
  EXPECT_EQ(Cp850ToUtf8(shown[9].grade), "Très faible");
  // A best chance above 40: the page says that none resembles enough, and none is kept.
  matches[0].chance = 41;
  // Only matches[0] changed: one best chance of 41 empties the list, though nine others stay below
  // 40.
  EXPECT_TRUE(ShownRemedies(matches, names).empty());
}

TEST(ConsultationCase, TheResultsPageComesFromTheRemediesOfThatDay) {
  const Questionnaire q;
  Consultation c;
  c.remedies = {{300, "Pulsatilla", "Forte", "(< 0.1 %)", 0.05},
                {12, "Sepia", "Possible", "( 3 %)", 3}};
  CaseText text;
  WriteConsultationCaseText(q, c, text);
  EXPECT_EQ(text[25].substr(0, 24), " 1/ Pulsatilla          ");
  EXPECT_NE(text[25].find("Forte"), std::string::npos);
  EXPECT_NE(text[27].find("Sepia"), std::string::npos) << text[27];  // after the "---" line
  // With no remedies kept, the page must say "aucun" instead of leaving old rows in the reused
  // text.
  c.remedies.clear();
  WriteConsultationCaseText(q, c, text);
  EXPECT_NE(text[33].find("aucun"), std::string::npos) << text[33];
}

TEST(ConsultationCase, ThePrintoutOpensWithTheConsultationThenTheCasePages) {
  FollowedPatient p;
  KeyFromText("DUPONT", p.key);
  p.wholeName = Utf8ToCp850("Hélène Dupont");
  p.birthDate = "1970-03-02";
  Consultation c;
  c.takenAt = "2026-11-02T10:15:00";
  c.givenNumber = 300;
  c.givenName = "Pulsatilla";
  c.posology = "30 CH";
  c.notes = "Frileuse.\nRevoir.";
  CaseText text;
  text.Clear();
  text[1] = "Description";
  const std::string out =
      Cp850ToUtf8(ConsultationPrintout(p, c, text, "Lisdor", PrintAccents::kKept));
  const char* order[] = {"    Lisdor\n",
                         "    Patient : DUPONT (Hélène Dupont), né(e) le 02/03/1970\n",
                         "    Consultation du 02/11/26 10:15\n",
                         "    Remède donné : Pulsatilla, 30 CH\n",
                         "    Notes :\n",
                         "      Frileuse.\n      Revoir.\n",
                         "-=-=-=- Résumé du cas -=-=-=-",
                         "    Description\n"};
  // Each search starts where the last piece was found, so a piece printed too early fails as
  // surely as an absent one.
  size_t at = 0;
  for (const char* piece : order) {
    const size_t found = out.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << out;
    at = found;
  }
  EXPECT_EQ(out.back(), '\f');
}

TEST(ConsultationCase, AnswersToLinesChangedSinceTheirEditionAreWithdrawn) {
  Consultation c;
  c.edition = 1;
  const int changed = LinesChangedIn(2).front();
  c.answers[changed] = 5;
  c.answers[1] = 3;
  const CaseProfile now = CurrentAnswers(c);
  EXPECT_EQ(now[changed], kNotAnswered);
  EXPECT_EQ(now[1], 3);
  c.edition = kQuestionnaireEdition;
  EXPECT_EQ(CurrentAnswers(c), c.answers);
}

TEST(ConsultationCase, BirthDatesAreTypedDayFirst) {
  EXPECT_EQ(BirthDateShown("1970-03-02"), "02/03/1970");
  EXPECT_EQ(BirthDateFromShown("02/03/1970"), "1970-03-02");
  // Refused in turn: empty, single digits, a day February lacks, wrong separators, letters.
  for (const char* bad : {"", "2/3/1970", "31/02/1970", "02-03-1970", "aa/bb/cccc"}) {
    EXPECT_EQ(BirthDateFromShown(bad), "") << bad;
  }
}

}  // namespace
}  // namespace lisdor
