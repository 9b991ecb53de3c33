/*
 * Compares consultations and converts their parts to and from text, working on its arguments
 * alone. Each parser checks the text to its end and returns false for anything left over.
 * ParseAnswersText, ParseChance and KeyFromText change their output only on success;
 * ParseShownText clears its list first and fills it line by line, so after false the list must not
 * be used.
 */
#include "followup/consultation.h"

#include <charconv>
#include <cmath>

#include "records/dossier_image.h"

namespace lisdor {

ConsultationChanges CompareConsultations(const CaseProfile& before, const CaseProfile& after) {
  ConsultationChanges c;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    const uint8_t b = before[s], a = after[s];
    if (a == b) continue;
    const AnswerChange change{s, b, a};
    // The unanswered value is tested before the grades are compared, so a symptom newly graded 0
    // counts as added, not as higher or lower.
    if (b == kNotAnswered) {
      c.added.push_back(change);
    } else if (a == kNotAnswered) {
      c.gone.push_back(change);
    } else if (a > b) {
      c.higher.push_back(change);
    } else {
      c.lower.push_back(change);
    }
  }
  return c;
}

std::string AnswersText(const CaseProfile& answers) {
  std::string text(kMaxSymptoms, '-');
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    // Symptoms count from 1 and characters from 0: the answer to symptom 5 stands in text[4]. A
    // value above 9 is left as '-'.
    if (answers[s] <= 9) text[s - 1] = static_cast<char>('0' + answers[s]);
  }
  return text;
}

bool ParseAnswersText(std::string_view text, CaseProfile& answers) {
  if (text.size() != kMaxSymptoms) return false;
  CaseProfile parsed;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    const char c = text[s - 1];
    if (c == '-') continue;
    if (c < '0' || c > '9') return false;
    parsed[s] = static_cast<uint8_t>(c - '0');
  }
  answers = parsed;
  return true;
}

std::string ShownText(const std::vector<ShownRemedy>& remedies) {
  std::string text;
  for (const ShownRemedy& m : remedies) {
    if (!text.empty()) text += '\n';
    // Tabs and line breaks separate the fields and are not escaped, so the name, grade and
    // uncertainty must not contain them.
    text += std::to_string(m.number) + '\t' + m.name + '\t' + m.grade + '\t' + m.uncertainty +
            '\t' + ChanceText(m.chance);
  }
  return text;
}

bool ParseShownText(std::string_view text, std::vector<ShownRemedy>& remedies) {
  remedies.clear();
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Steps over the line break, or just to the end when the last line has none.
    text.remove_prefix(std::min(end + 1, text.size()));
    std::string_view field[5];
    for (int i = 0; i < 5; ++i) {
      // The first four fields must be followed by a tab; the fifth takes the rest of the line, so
      // a surplus tab lands in the chance and ParseChance refuses it.
      const size_t tab = i < 4 ? line.find('\t') : line.size();
      if (tab == std::string_view::npos) return false;
      field[i] = line.substr(0, tab);
      line.remove_prefix(std::min(tab + 1, line.size()));
    }
    ShownRemedy m;
    const auto [at, ec] =
        std::from_chars(field[0].data(), field[0].data() + field[0].size(), m.number);
    // The number must fill its whole field: both an empty field and "12x" are refused.
    if (ec != std::errc() || at != field[0].data() + field[0].size()) return false;
    m.name = field[1];
    m.grade = field[2];
    m.uncertainty = field[3];
    if (!ParseChance(field[4], m.chance)) return false;
    remedies.push_back(std::move(m));
  }
  return true;
}

std::string ChanceText(double chance) {
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, chance);
  return ec == std::errc() ? std::string(text, end) : "0";
}

bool ParseChance(std::string_view text, double& chance) {
  double v = 0;
  const auto [at, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars also reads "inf" and "nan", hence the test for a finite value.
  if (ec != std::errc() || at != text.data() + text.size() || !std::isfinite(v) || v < 0) {
    return false;
  }
  chance = v;
  return true;
}

// Trims only the end: "A. B......" gives "A. B", with the inner '.' and blank kept.
std::string KeyText(const PatientName& key) {
  std::string_view text(key.data(), key.size());
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.remove_suffix(1);
  return std::string(text);
}

bool KeyFromText(std::string_view text, PatientName& key) {
  if (text.empty() || text.size() > key.size() || text.front() == ' ') return false;
  for (char c : text) {
    if (!InNameCharSet(c) && c != '.') return false;
  }
  // Starting from the empty name leaves the filler in the places after the text.
  key = EmptyPatientName();
  for (size_t i = 0; i < text.size(); ++i) key[i] = text[i];
  return true;
}

std::string ShortDate(std::string_view t) {
  // The pieces below are cut at fixed places, which only a valid timestamp is sure to have; any
  // other text is returned unchanged.
  if (!ValidTimestamp(t)) return std::string(t);
  std::string out;
  out += t.substr(8, 2);
  out += '/';
  out += t.substr(5, 2);
  out += '/';
  out += t.substr(2, 2);
  out += ' ';
  out += t.substr(11, 5);
  return out;
}

bool ValidTimestamp(std::string_view t, bool dateOnly) {
  const size_t size = dateOnly ? 10 : 19;
  if (t.size() != size) return false;
  for (size_t i = 0; i < size; ++i) {
    // Places 4 and 7 take '-', 10 takes 'T', 13 and 16 take ':', and the rest must be digits. With
    // dateOnly the loop ends before place 10.
    const bool sep = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
    const char want = i == 10 ? 'T' : (i == 13 || i == 16) ? ':' : '-';
    if (sep ? t[i] != want : (t[i] < '0' || t[i] > '9')) return false;
  }
  auto num = [&](size_t at, size_t n) {
    int v = 0;
    for (size_t i = 0; i < n; ++i) v = v * 10 + (t[at + i] - '0');
    return v;
  };
  const int year = num(0, 4), month = num(5, 2), day = num(8, 2);
  // February has 29 days here; the test after the next refuses the 29th outside leap years, so
  // 1900 has none and 2000 has one.
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month's range is tested before kDays is indexed, since month 0 or 13 would read outside
  // the table.
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  if (month == 2 && day == 29 && !leap) return false;
  if (dateOnly) return true;
  return num(11, 2) <= 23 && num(14, 2) <= 59 && num(17, 2) <= 59;
}

}  // namespace lisdor
