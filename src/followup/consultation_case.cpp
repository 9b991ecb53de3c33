/*
 * Freezes the remedies of a comparison into plain text for storing, and later turns a stored
 * consultation back into its screen text and printout. The way back rebuilds a RemedyMatches from
 * the stored remedies, so the same results writer serves a fresh comparison and an old one.
 * ConsultationPrintout takes the finished case text and adds the patient's head lines to it. The
 * functions share no state.
 */
#include "followup/consultation_case.h"

#include "analysis/case_description.h"
#include "platform/cp850.h"

namespace lisdor {

namespace {

// Blanks inside the text stay: " Nux v.. " becomes "Nux v". A text made only of blanks gives an
// empty string.
std::string Trimmed(std::string_view s, std::string_view blanks = " .") {
  const size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(blanks) - first + 1));
}

// The results page reads a chance above this for the best remedy as no resemblance at all.
constexpr double kNoneResembles = 40;

}  // namespace

std::vector<ShownRemedy> ShownRemedies(const RemedyMatches& matches, const RemedyName& nameOf) {
  std::vector<ShownRemedy> shown;
  // Only the first match is tested, so the matches must come best first. A chance of exactly 40
  // still gives the list.
  if (matches[0].chance > kNoneResembles) return shown;
  for (const RemedyMatch& m : matches) {
    const PatientName name = nameOf(m.remedy);
    shown.push_back({m.remedy, Trimmed(std::string_view(name.data(), name.size())),
                     Trimmed(GradeField(m.chance), " "), Trimmed(UncertaintyField(m.chance), " "),
                     m.chance});
  }
  return shown;
}

CaseProfile CurrentAnswers(const Consultation& c) {
  // The withdrawal works on a copy, so the consultation keeps its answers as they were given.
  CaseProfile answers = c.answers;
  WithdrawChangedAnswers(answers, c.edition);
  return answers;
}

void WriteConsultationCaseText(const Questionnaire& q, const Consultation& c, CaseText& text) {
  text.Clear();
  WriteCaseDescription(q, CurrentAnswers(c), text);
  // The remedies shown that day, by their names then; none makes the page's notice.
  RemedyMatches matches{};
  // 100 lies above the limit of 40, so with no stored remedy the first slot still reads as no
  // resemblance.
  for (RemedyMatch& m : matches) m.chance = 100;
  for (size_t i = 0; i < c.remedies.size() && i < matches.size(); ++i) {
    // The number passed on is the place in the stored list, not the remedy's own number. The third
    // stored remedy goes in as 3 and the lambda below finds it again at index 2.
    matches[i].remedy = static_cast<int16_t>(i + 1);
    matches[i].chance = c.remedies[i].chance;
  }
  WriteResultsText(
      matches,
      [&c](int n) {
        PatientName name;
        name.fill(' ');
        if (n >= 1 && static_cast<size_t>(n) <= c.remedies.size()) {
          const std::string& shown = c.remedies[static_cast<size_t>(n - 1)].name;
          // The name field has a fixed width: a longer name is cut, a shorter one keeps the spaces
          // filled in above.
          std::copy_n(shown.begin(), std::min(shown.size(), name.size()), name.begin());
        }
        return name;
      },
      text);
}

std::vector<std::string> ConsultationHeadLines(const FollowedPatient& p, const Consultation& c) {
  std::vector<std::string> lines;
  std::string who = "Patient : " + KeyText(p.key);
  if (!p.wholeName.empty()) who += " (" + p.wholeName + ")";
  if (!p.birthDate.empty()) who += Utf8ToCp850(", né(e) le ") + BirthDateShown(p.birthDate);
  lines.push_back(who);
  lines.push_back("Consultation du " + ShortDate(c.takenAt));
  // Only the literals are converted here. The patient's and the consultation's own texts are
  // appended as they are, so they must already be in code page 850.
  std::string given = Utf8ToCp850("Remède donné : ");
  given += c.givenNumber > 0 ? c.givenName : std::string("aucun");
  if (!c.posology.empty()) given += ", " + c.posology;
  lines.push_back(given);
  if (!c.notes.empty()) {
    lines.push_back("Notes :");
    // For "a\nb" start goes 0, 2, 4 and the loop ends past size 3. Because of the <=, a final '\n'
    // still gives a last, empty line.
    for (size_t start = 0; start <= c.notes.size();) {
      const size_t end = std::min(c.notes.find('\n', start), c.notes.size());
      lines.push_back("  " + c.notes.substr(start, end - start));
      start = end + 1;
    }
  }
  return lines;
}

std::string ConsultationPrintout(const FollowedPatient& p, const Consultation& c,
                                 const CaseText& text, std::string_view heading,
                                 PrintAccents accents) {
  std::string body = PrintoutBody(text, heading, accents);
  // The consultation goes between the heading and the description.
  std::string head = "\n";
  for (const std::string& line : ConsultationHeadLines(p, c)) head += PrintLine(line, accents);
  // The head goes in just after the body's first line end. With no line end, npos + 1 wraps to 0
  // and it goes in front.
  body.insert(body.find('\n') + 1, head);
  return body;
}

std::string BirthDateShown(std::string_view d) {
  // A text that is not a valid date is shown unchanged rather than cut up by position.
  if (!ValidTimestamp(d, true)) return std::string(d);
  return std::string(d.substr(8, 2)) + "/" + std::string(d.substr(5, 2)) + "/" +
         std::string(d.substr(0, 4));
}

std::string BirthDateFromShown(std::string_view s) {
  // Length and slashes are checked before the fixed positions are read; the digits are judged by
  // ValidTimestamp once they are in year-month-day order.
  if (s.size() != 10 || s[2] != '/' || s[5] != '/') return {};
  const std::string iso = std::string(s.substr(6, 4)) + "-" + std::string(s.substr(3, 2)) + "-" +
                          std::string(s.substr(0, 2));
  return ValidTimestamp(iso, true) ? iso : std::string();
}

}  // namespace lisdor
