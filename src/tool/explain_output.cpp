/*
 * Renders the explanation of a compared case as French text or as JSON. ExplainedOutput leads the
 * way: it has the explanation computed once from the current case and the matches of the summary,
 * then passes it to the writer of the chosen form. The case must not change between the comparison
 * and this call, because the answers are read from TheCase() and the matches from the summary.
 * Questionnaire wordings are converted from CP850 to UTF-8 before they are written.
 */
#include "tool/explain_output.h"

#include "analysis/remedy_data.h"
#include "questionnaire/symptom_text.h"
#include "platform/cp850.h"
#include "tool/compare_command.h"

namespace lisdor::tool {

namespace {

std::string Wording(const Questionnaire& q, int s) {
  return Cp850ToUtf8(SymptomWording(q, s));
}

// A dash sets an unanswered symptom apart from a grade of 0.
std::string Grade(uint8_t g) {
  return g == kNotAnswered ? "-" : std::to_string(g);
}

// One line per symptom, with the patient's grade before the remedy's: mark '+' with grades 3 and 2
// gives "+ 3/2" and then the wording.
std::string GradesText(const std::vector<SymptomGrades>& rows, char mark, const Questionnaire& q) {
  std::string out;
  for (const SymptomGrades& r : rows) {
    out += "     ";
    out += mark;
    out += ' ' + std::to_string(r.patient) + '/' + std::to_string(r.remedy) + "  " +
           Wording(q, r.symptom) + '\n';
  }
  return out;
}

// Gives "[]" when there are no rows, so the member is present in the JSON either way.
std::string GradesJson(const std::vector<SymptomGrades>& rows) {
  std::string out = "[";
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out += ", ";
    out += "{\"symptom\": " + std::to_string(rows[i].symptom) +
           ", \"patient\": " + std::to_string(rows[i].patient) +
           ", \"remedy\": " + std::to_string(rows[i].remedy) + "}";
  }
  return out + "]";
}

}  // namespace

Explanation ExplainComparedCase(const CaseSummary& summary) {
  return ExplainCase(TheCase().profile, summary.matches, TheRemedyData(), MmhRemedyAnswers,
                     TheQuestionnaire().symptomCount);
}

// Without candidates the text stops after one sentence: the symptoms to check are shown through
// the candidates' grades and would have none to show.
std::string ExplanationText(const Explanation& e, const Questionnaire& q,
                            const RemedyName& nameOf) {
  std::string out =
      e.leads ? "Pistes - description trop courte pour conclure :\n" : "Différentiel :\n";
  if (e.candidates.empty()) return out + "  aucun remède ne ressemble à la description.\n";
  out += "  (+ concorde, ! contredit ; note du patient/note du remède)\n";
  for (size_t i = 0; i < e.candidates.size(); ++i) {
    const Candidate& c = e.candidates[i];
    out += "  " + std::to_string(i + 1) + ". " + RemedyNameText(c.remedy, nameOf) +
           (c.lead ? " (piste)\n" : "\n");
    out += GradesText(c.agree, '+', q);
    out += GradesText(c.contrary, '!', q);
  }
  out += "À vérifier :\n";
  for (const AskedSymptom& a : e.ask) {
    out += "     " + Wording(q, a.symptom) + " :";
    // The grades follow the order of the numbered list above, separated by " ; " from the second
    // one on.
    for (size_t i = 0; i < e.candidates.size(); ++i) {
      out += (i > 0 ? " ; " : " ") + RemedyNameText(e.candidates[i].remedy, nameOf) + ' ' +
             Grade(e.candidates[i].grades[a.symptom]);
    }
    out += '\n';
  }
  return out;
}

std::string ExplanationJson(const Explanation& e, const Questionnaire& q,
                            const RemedyName& nameOf) {
  std::string out =
      std::string("{\"leads\": ") + (e.leads ? "true" : "false") + ", \"candidates\": [";
  for (size_t i = 0; i < e.candidates.size(); ++i) {
    const Candidate& c = e.candidates[i];
    if (i > 0) out += ", ";
    // The brace that opens this object comes with MatchRemedyJson, whose text must leave it open;
    // the "}" at the end closes it.
    out += MatchRemedyJson(c.remedy, nameOf) + ", \"lead\": " + (c.lead ? "true" : "false") +
           ", \"agree\": " + GradesJson(c.agree) + ", \"contrary\": " + GradesJson(c.contrary) +
           "}";
  }
  out += "], \"ask\": [";
  for (size_t i = 0; i < e.ask.size(); ++i) {
    const int s = e.ask[i].symptom;
    if (i > 0) out += ", ";
    out += "{\"symptom\": " + std::to_string(s) + ", \"text\": " + JsonString(Wording(q, s)) +
           ", \"grades\": [";
    // The grades carry no remedy: grades[k] belongs to candidates[k], so both loops must keep the
    // same order. A missing answer is written as null to hold its place.
    for (size_t k = 0; k < e.candidates.size(); ++k) {
      const uint8_t g = e.candidates[k].grades[s];
      if (k > 0) out += ", ";
      out += g == kNotAnswered ? "null" : std::to_string(g);
    }
    out += "]}";
  }
  return out + "]}";
}

std::string ExplainedSummaryJson(const CaseSummary& summary, const Explanation& e,
                                 const RemedyName& nameOf) {
  // Relies on SummaryJson ending exactly with the closing brace, with no line break after it, and
  // on at least one member before it, since a comma follows.
  std::string out = SummaryJson(summary, nameOf);
  out.pop_back();  // the closing brace, put back after the explanation
  return out + ", \"explain\": " + ExplanationJson(e, TheQuestionnaire(), nameOf) + "}";
}

std::string ExplainedOutput(const CaseSummary& summary, const CaseText& text, bool json) {
  const Explanation e = ExplainComparedCase(summary);
  if (json) return ExplainedSummaryJson(summary, e, MmhRemedyName) + "\n";
  return CaseTextLines(text) + "\n" + ExplanationText(e, TheQuestionnaire(), MmhRemedyName);
}

}  // namespace lisdor::tool
