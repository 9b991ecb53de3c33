#include "analysis/differential_rows.h"

#include <algorithm>

#include "analysis/profile_vector.h"
#include "platform/cp850.h"
#include "questionnaire/symptom_text.h"

namespace lisdor {

namespace {

// A cell of the given width: text right-aligned so that its first character stands at
// column at (from 0), the rest blank.
std::string Cell(const std::string& text, int width, int at) {
  std::string cell(static_cast<size_t>(width), ' ');
  for (size_t i = 0; i < text.size() && at + static_cast<int>(i) < width; ++i) {
    cell[static_cast<size_t>(at) + i] = text[i];
  }
  return cell;
}

// The marks of the highest and the lowest grade of a symptom to examine (CP850 arrows).
constexpr char kHighest = '\x1E';
constexpr char kLowest = '\x1F';

std::string GradeText(uint8_t grade) {
  return grade == kNotAnswered ? "" : std::string(1, static_cast<char>('0' + grade));
}

// The wording column: the text cut or padded to width, after one blank.
std::string Wording(const std::string& text, int width) {
  std::string out = " " + text;
  out.resize(static_cast<size_t>(std::max(width, 0)), ' ');
  return out;
}

}  // namespace

std::string TrimmedName(const PatientName& name) {
  std::string text(name.begin(), name.end());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string AbbreviatedName(const PatientName& name, int width) {
  const std::string text = TrimmedName(name);
  if (static_cast<int>(text.size()) <= width || width < 3) {
    return text.substr(0, static_cast<size_t>(std::max(width, 0)));
  }
  const size_t blank = text.find(' ');
  if (blank != std::string::npos && blank + 1 < text.size() && width >= 4) {
    const size_t first = std::min(blank, static_cast<size_t>(width - 3));
    return text.substr(0, first) + "-" + text[blank + 1] + ".";
  }
  return text.substr(0, static_cast<size_t>(width - 1)) + ".";
}

DifferentialRows BuildDifferentialRows(const Explanation& e, const CaseProfile& answers,
                                       const Questionnaire& q, const RemedyName& nameOf,
                                       int width) {
  const int columns = static_cast<int>(e.candidates.size());
  const int textWidth = width - kPatientColumn - columns * kCandidateColumn;
  DifferentialRows out;

  // Column heads; two candidates abbreviated alike get their rank in the last place.
  std::vector<std::string> heads;
  for (const Candidate& c : e.candidates) {
    heads.push_back(AbbreviatedName(nameOf(c.remedy), kCandidateColumn - 1));
  }
  const std::vector<std::string> plain = heads;
  for (int i = 0; i < columns; ++i) {
    for (int k = 0; k < columns; ++k) {
      if (k != i && plain[k] == plain[i]) heads[i].back() = static_cast<char>('1' + i);
    }
  }
  out.heading = Wording(Utf8ToCp850("Symptôme"), textWidth) + " Pat.";
  for (const std::string& h : heads) out.heading += Cell(h, kCandidateColumn, 1);

  auto row = [&](int s, const std::string& patient) {
    std::string text = Wording(SymptomWording(q, s), textWidth) + Cell(patient, kPatientColumn, 3);
    const int p = SignedAnswer(answers[s]);
    // A symptom to examine: the candidates it separates, the highest and the lowest grade
    // (a grade the remedy does not give counts as 0, as in the choice of the symptoms).
    int high = -1, low = 10;
    for (const Candidate& c : e.candidates) {
      const int g = std::max(SignedAnswer(c.grades[s]), 0);
      high = std::max(high, g);
      low = std::min(low, g);
    }
    for (const Candidate& c : e.candidates) {
      const uint8_t g = c.grades[s];
      std::string grade = GradeText(g);
      if (p >= 0 && g != kNotAnswered) {
        if (Contradicts(p, g)) {
          grade += '!';
        } else if ((p > 0) == (g > 0)) {
          grade += '+';
        }
      } else if (p < 0 && high > low) {
        const int v = std::max(SignedAnswer(g), 0);
        if (v == high) grade += kHighest;
        if (v == low) grade += kLowest;
      }
      text += Cell(grade, kCandidateColumn, 3);
    }
    out.rows.push_back({text, static_cast<int16_t>(s)});
  };

  const int symptomCount = std::min<int>(q.symptomCount, kMaxSymptoms);
  for (int grade = 9; grade >= 0; --grade) {
    for (int s = 1; s <= symptomCount; ++s) {
      if (SignedAnswer(answers[s]) == grade) row(s, GradeText(static_cast<uint8_t>(grade)));
    }
  }
  std::string legend =
      Utf8ToCp850("   + concorde   ! contredit   ▲ note la plus haute   ▼ la plus basse");
  legend.resize(std::min(legend.size(), static_cast<size_t>(std::max(width, 0))));
  out.rows.push_back({legend, 0});
  out.rows.push_back({Utf8ToCp850(" À vérifier :"), 0});
  for (const AskedSymptom& a : e.ask) row(a.symptom, "");
  if (e.ask.empty()) {
    out.rows.push_back(
        {Utf8ToCp850(e.candidates.empty() ? "   (aucun remède ne ressemble à la description)"
                                          : "   (aucun symptôme non noté ne les départage)"),
         0});
  }

  // The whole names under their column heads: leads are named on no other screen, and two
  // remedies can share an abbreviation.
  if (columns > 0) {
    out.rows.push_back({"", 0});
    out.rows.push_back({Utf8ToCp850(" Remèdes des colonnes :"), 0});
    for (int i = 0; i < columns; ++i) {
      const std::string whole = TrimmedName(nameOf(e.candidates[static_cast<size_t>(i)].remedy));
      out.rows.push_back({Cell(heads[static_cast<size_t>(i)], kCandidateColumn + 4, 3) + whole, 0,
                          static_cast<int8_t>(i)});
    }
  }
  return out;
}

std::vector<int16_t> RowSymptoms(const DifferentialRows& rows) {
  std::vector<int16_t> symptoms;
  symptoms.reserve(rows.rows.size());
  for (const DifferentialRow& r : rows.rows) {
    symptoms.push_back(r.column >= 0 ? static_cast<int16_t>(-(r.column + 1)) : r.symptom);
  }
  return symptoms;
}

DifferentialPosition FirstPosition(const DifferentialRows& rows, int visible) {
  return FirstChoice(RowSymptoms(rows), visible);
}

DifferentialPosition RowDown(const DifferentialRows& rows, DifferentialPosition p, int visible) {
  return ChoiceDown(RowSymptoms(rows), p, visible);
}

DifferentialPosition RowUp(const DifferentialRows& rows, DifferentialPosition p, int visible) {
  return ChoiceUp(RowSymptoms(rows), p, visible);
}

DifferentialPosition PageDown(const DifferentialRows& rows, DifferentialPosition p, int visible) {
  return ChoicePageDown(RowSymptoms(rows), p, visible);
}

DifferentialPosition PageUp(const DifferentialRows& rows, DifferentialPosition p, int visible) {
  return ChoicePageUp(RowSymptoms(rows), p, visible);
}

}  // namespace lisdor
