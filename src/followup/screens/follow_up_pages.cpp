/*
 * Lays consultations out as lines of text, without reading the store or opening a window; the
 * caller hands the lines to a page window. Both pages are built from top to bottom and cut to the
 * given width. The text is in code page 850, where one byte is one column, so sizes and cuts can
 * be counted in bytes.
 */
#include "followup/screens/follow_up_pages.h"

#include <algorithm>

#include "analysis/case_text.h"
#include "followup/consultation_case.h"
#include "platform/cp850.h"
#include "questionnaire/symptom_text.h"
#include "tv/text_area.h"

namespace lisdor {

namespace {

constexpr int kShownSideBySide = 5;

// Only cuts, whereas Padded below also fills up to the width.
std::string Fit(std::string s, size_t width) {
  if (s.size() > width) s.resize(width);
  return s;
}

std::string Padded(std::string s, size_t width) {
  s.resize(width, ' ');
  return s;
}

// An unanswered symptom shows as "-", so a new one graded 3 reads "- -> 3".
std::string Grade(uint8_t g) {
  return g == kNotAnswered ? std::string("-") : std::to_string(g);
}

}  // namespace

std::vector<std::string> ConsultationPageLines(const Questionnaire& q, const FollowedPatient& p,
                                               const Consultation& c, int width) {
  std::vector<std::string> lines;
  const size_t w = static_cast<size_t>(width);
  for (const std::string& line : ConsultationHeadLines(p, c)) {
    // Lines longer than the page wrap under their own indent.
    for (const TextRow& row : WrapText(line, width)) {
      lines.push_back(Fit(line.substr(row.start, row.end - row.start), w));
    }
  }
  lines.emplace_back();
  lines.push_back(Utf8ToCp850("Remèdes probables ce jour-là :"));
  CaseText text;
  WriteConsultationCaseText(q, c, text);
  // The case text is numbered from 1. Its lines up to kCaseTextPageLines are passed over, and
  // blank ones after them are dropped.
  for (int i = kCaseTextPageLines + 1; i <= kCaseTextLines; ++i) {
    if (text[i].find_first_not_of(' ') == std::string::npos) continue;
    if (text[i].rfind("Lecture", 0) == 0) break;  // the reading notes are the screen's own
    lines.push_back(Fit(text[i], w));
  }
  return lines;
}

std::vector<std::string> ChangesPageLines(const Questionnaire& q, const Consultation& before,
                                          const Consultation& after, int width) {
  const size_t w = static_cast<size_t>(width);
  std::vector<std::string> lines;
  lines.push_back(
      Fit("Du " + ShortDate(before.takenAt) + " au " + ShortDate(after.takenAt) + " :", w));
  const ConsultationChanges changes =
      CompareConsultations(CurrentAnswers(before), CurrentAnswers(after));
  // The groups refer to the lists inside changes, which must therefore outlive the loop.
  const struct {
    const char* heading;
    const std::vector<AnswerChange>& list;
  } groups[] = {
      {"Notés plus haut :", changes.higher},
      {"Notés plus bas :", changes.lower},
      {"Nouveaux :", changes.added},
      {"Disparus :", changes.gone},
  };
  // Keeps 16 columns from the wording so that the grades line up: at width 78 the wording gets 60
  // after its indent of 2, and the grades start after 64 columns.
  const size_t wording = w > 16 ? w - 16 : w;
  for (const auto& g : groups) {
    lines.emplace_back();
    lines.push_back(Utf8ToCp850(g.heading));
    if (g.list.empty()) lines.push_back(Utf8ToCp850("  aucun"));
    for (const AnswerChange& a : g.list) {
      // A symptom number above the questionnaire's count is not looked up; its line keeps the
      // grades with a blank wording.
      const std::string words =
          a.symptom <= q.symptomCount ? SymptomWording(q, a.symptom) : std::string();
      lines.push_back(Fit("  " + Padded(Fit(words, wording - 2), wording - 2) + "  " +
                              Grade(a.before) + " -> " + Grade(a.after),
                          w));
    }
  }
  lines.emplace_back();
  const size_t half = w / 2;
  lines.push_back(
      Fit(Padded(Utf8ToCp850("Premiers remèdes le ") + ShortDate(before.takenAt), half) +
              Utf8ToCp850("Premiers remèdes le ") + ShortDate(after.takenAt),
          w));
  // One side of a row. Past the end of the list it is blank, except in the first row, which says
  // that there was no remedy.
  auto cell = [half](const Consultation& c, size_t i) {
    if (i >= c.remedies.size()) return std::string(i == 0 ? "  aucun" : "");
    const ShownRemedy& m = c.remedies[i];
    return Padded(
        Fit("  " + std::to_string(i + 1) + "/ " + Padded(m.name, 20) + " " + m.grade, half), half);
  };
  for (size_t i = 0; i < static_cast<size_t>(kShownSideBySide); ++i) {
    // The first row is always written, even with both lists empty. With 2 and 4 remedies there are
    // 4 rows, the last two blank on the left.
    if (i >= before.remedies.size() && i >= after.remedies.size() && i > 0) break;
    lines.push_back(Fit(Padded(cell(before, i), half) + cell(after, i), w));
  }
  return lines;
}

}  // namespace lisdor
