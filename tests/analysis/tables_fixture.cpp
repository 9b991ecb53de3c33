/*
 * Builds test tables, answer profiles and a questionnaire directly in memory, with no file read;
 * what comes back by unique_ptr belongs to the caller.
 */
#include "tables_fixture.h"

#include <cstdio>

namespace lisdor::test {

std::unique_ptr<RemedyData> EmptyRemedyData() {
  auto data = std::make_unique<RemedyData>();
  for (int j = 1; j <= kFeatureCount; ++j) data->passage.SetDivisor(j, 1000);
  data->chance = MakeChanceTable();
  data->remedyCount = 398;
  // Set by hand, since no loader runs here to mark the two tables as present.
  data->passageLoaded = data->remediesLoaded = true;
  return data;
}

std::unique_ptr<RemedyData> DiagonalRemedyData() {
  auto data = EmptyRemedyData();
  // Symptom s has its answer on the odd feature 2s - 1 (1, 3, 5 and so on); the even features
  // between them keep no coefficient.
  for (int s = 1; s <= kDimensions; ++s) data->passage.SetCoefficient(2 * s - 1, s, 1);
  return data;
}

CaseProfile Answers(std::initializer_list<std::pair<int, int>> grades) {
  CaseProfile p;
  // A symptom listed twice keeps its last grade.
  for (auto [s, g] : grades) p[s] = static_cast<uint8_t>(g);
  return p;
}

std::unique_ptr<Questionnaire> SmallQuestionnaire(int symptomCount) {
  auto q = std::make_unique<Questionnaire>();
  q->pageCount = 7;
  q->symptomCount = static_cast<uint16_t>(symptomCount);
  QuestionPage& page = q->pages[7];
  page.kind = PageKind::Symptom;
  page.headerLine = 9;
  page.firstLine = 10;
  page.lastLine = static_cast<uint16_t>(10 + symptomCount - 1);
  page.firstSymptom = 1;
  page.lastSymptom = static_cast<uint16_t>(symptomCount);
  for (int s = 1; s <= symptomCount; ++s) {
    char text[24];
    std::snprintf(text, sizeof text, "Symptome %-2d", s);
    q->lines[10 + s - 1].text = text;
    q->lines[10 + s - 1].symptomNo = static_cast<uint16_t>(s);
    q->symptoms[s] = SymptomRef{0, 7, static_cast<uint8_t>(s)};
  }
  q->lineCount = static_cast<uint16_t>(10 + symptomCount);
  return q;
}

PatientName RemedyNameFor(int n) {
  PatientName name;
  name.fill(' ');
  char text[24];
  const int len = std::snprintf(text, sizeof text, "REMEDE %d", n);
  // Copies only the characters printed, without the terminating zero, so "REMEDE 7" leaves the
  // other 12 places blank.
  for (int i = 0; i < len && i < 20; ++i) name[i] = text[i];
  return name;
}

}  // namespace lisdor::test
