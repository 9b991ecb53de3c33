/*
 * Works out which record is highlighted and which is drawn first, both as record numbers counted
 * from 1, and turns single records into text. The moves change only listTop and listCurrent;
 * ListDeleteCurrent alone changes records, through DeleteRecord, and then fits both numbers to the
 * smaller count.
 */
#include "records/record_list.h"

#include "platform/cp850.h"
#include "records/record_ops.h"

namespace lisdor {

namespace {

int16_t I16(int v) {
  return static_cast<int16_t>(v);
}

}  // namespace

void ListStart(RecordsState& f) {
  f.listTop = 1;
  f.listCurrent = 1;
}

void ListLineDown(RecordsState& f, int rows) {
  // Rows between the top row and the last one the highlight may reach.
  const int step = rows - 1;
  if (f.listCurrent < f.Count()) ++f.listCurrent;
  // Scrolls just enough: with 22 rows and top 1, moving from 22 to 23 makes the top 2.
  if (f.listTop + step < f.listCurrent) f.listTop = I16(f.listCurrent - step);
}

void ListLineUp(RecordsState& f) {
  if (f.listCurrent > 1) --f.listCurrent;
  if (f.listCurrent < f.listTop) f.listTop = f.listCurrent;
}

void ListPageDown(RecordsState& f, int rows) {
  const int step = rows - 1;
  const int count = f.Count();
  int top = f.listTop + step;
  if (top + step > count) top = count - step;
  // The highlight lands mid-page: with 50 records and 22 rows, top 1 becomes 22 and the highlight
  // 32; the next page stops at top 29, highlight 39.
  int current = top + step / 2;
  // With fewer records than rows the top falls below 1, so both go back to record 1.
  if (top < 1) top = current = 1;
  f.listTop = I16(top);
  f.listCurrent = I16(current);
}

void ListPageUp(RecordsState& f, int rows) {
  int top = f.listTop - (rows - 1);
  if (top < 1) top = 1;
  f.listTop = f.listCurrent = I16(top);
}

void ListJumpToLetter(RecordsState& f, char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return;
  f.listTop = f.listCurrent = f.letters[letter - 'A'];
}

bool ListJumpToTyped(RecordsState& f, std::string_view typed) {
  if (typed.size() == 1) {
    ListJumpToLetter(f, typed[0]);
    return true;
  }
  const std::string folded = FoldCp850(typed);
  // An empty prefix would match record 1, hence the test on typed.
  for (int n = 1; n <= f.Count() && !typed.empty(); ++n) {
    const PatientName name = f.image->Name(n);
    if (FoldCp850(std::string_view(name.data(), name.size())).starts_with(folded)) {
      f.listTop = f.listCurrent = static_cast<int16_t>(n);
      return true;
    }
  }
  return false;
}

void ListDeleteCurrent(RecordsState& f) {
  DeleteRecord(f, f.listCurrent);
  const int count = f.Count();
  // Deleting record 5 of 5 highlights 4; deleting the only one gives 0, which the next line raises
  // to 1.
  if (f.listCurrent > count) f.listCurrent = I16(count);
  if (f.listCurrent < 1) f.listCurrent = 1;
  if (f.listTop > f.listCurrent) f.listTop = f.listCurrent;
}

std::string DeleteQuestionText(const RecordsState& f, int n) {
  const PatientName name = f.image->Name(n);
  std::string shown(name.begin(), name.end());
  while (!shown.empty() && (shown.back() == '.' || shown.back() == ' ')) shown.pop_back();
  std::string date;
  for (char c : FormatRecordDate(f.image->Stamp(n))) {
    // Drops leading blanks and keeps one of each run.
    if (c != ' ' || (!date.empty() && date.back() != ' ')) date += c;
  }
  return Utf8ToCp850("\x03Supprimer le dossier ") + shown + " du " + date + " ?";
}

std::string ListRowText(const RecordsState& f, int n) {
  const PatientName name = f.image->Name(n);
  std::string text(name.begin(), name.end());
  text += ' ';
  text += FormatRecordDate(f.image->Stamp(n));
  text += " .";
  // A 20-character name and 14-character date make 37, so the last dot is cut.
  if (text.size() > kListWidth) text.resize(kListWidth);
  return text;
}

void ChosenRecord(const RecordsState& f, PatientName& name, CaseProfile& answers) {
  name = f.image->Name(f.listCurrent);
  if (name[0] == '.') name[0] = '-';
  answers = f.image->Answers(f.listCurrent);
}

}  // namespace lisdor
