#include "followup/consultation.h"

#include "records/dossier_image.h"

namespace lisdor {

ConsultationChanges CompareConsultations(const CaseProfile& before, const CaseProfile& after) {
  ConsultationChanges c;
  for (int s = 1; s <= kMaxSymptoms; ++s) {
    const uint8_t b = before[s], a = after[s];
    if (a == b) continue;
    const AnswerChange change{s, b, a};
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
  key = EmptyPatientName();
  for (size_t i = 0; i < text.size(); ++i) key[i] = text[i];
  return true;
}

std::string ShortDate(std::string_view t) {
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
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (year < 1900 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  if (month == 2 && day == 29 && !leap) return false;
  if (dateOnly) return true;
  return num(11, 2) <= 23 && num(14, 2) <= 59 && num(17, 2) <= 59;
}

}  // namespace lisdor
