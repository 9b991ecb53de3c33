#include "questionnaire/quest_loader.h"

#include <algorithm>

#include "platform/dos_result.h"
#include "platform/text_file.h"

namespace lisdor {

namespace {

// The character in a 1-based column, or 0 past the end of the line.
char At(std::string_view line, size_t column) {
  return column >= 1 && column <= line.size() ? line[column - 1] : '\0';
}

bool IsHeader(std::string_view line) {
  return At(line, 1) == 'P';
}
bool IsChapterItem(std::string_view line) {
  return At(line, 3) == 'C' || At(line, 3) == 'M';
}

// Walks the pages of a questionnaire whose lines are stored, as the loader of the old
// program did: one line cursor, item and symptom counters across all pages.
class PageWalker {
 public:
  // tooManyPages: the file has more header lines than the table has pages.
  PageWalker(Questionnaire& q, bool tooManyPages) : q_(q), tooManyPages_(tooManyPages) {}

  std::optional<QuestAnomaly> Run() {
    // A file without any header line has no first page: its first line is not a header.
    if (q_.pageCount == 0) {
      page_ = 1;
      return Anomaly(kAnomalyNoHeader);
    }
    for (page_ = 1; page_ <= q_.pageCount; ++page_) {
      row_ = 0;
      if (auto a = Bounds()) return a;
      QuestionPage& p = q_.pages[page_];
      if (page_ == 1) {
        p.kind = PageKind::Title;
      } else if (page_ <= 6) {
        p.kind = PageKind::Chapter;
        if (auto a = ChapterItems()) return a;
      } else {
        p.kind = PageKind::Symptom;
        if (auto a = SymptomLines()) return a;
      }
    }
    // The walk stands where a 31st page would start.
    if (tooManyPages_) {
      row_ = 0;
      return Anomaly(kAnomalyTooManyPages);
    }
    return std::nullopt;
  }

 private:
  QuestAnomaly Anomaly(int number) const { return {number, cursor_, page_, row_ + 1}; }
  std::string_view Line(int n) const { return q_.lines[n].text; }

  // Header, first and last line of the page; the cursor ends on the next header or the end line.
  std::optional<QuestAnomaly> Bounds() {
    QuestionPage& p = q_.pages[page_];
    if (cursor_ > q_.lineCount || !IsHeader(Line(cursor_))) return Anomaly(kAnomalyNoHeader);
    p.headerLine = static_cast<uint16_t>(cursor_++);
    if (cursor_ >= q_.lineCount) return Anomaly(kAnomalyHeaderAtEnd);
    p.firstLine = static_cast<uint16_t>(cursor_++);
    if (cursor_ >= q_.lineCount) return Anomaly(kAnomalyShortPage);
    // The line after the first one belongs to the page whatever it holds.
    do {
      p.lastLine = static_cast<uint16_t>(cursor_++);
    } while (!IsHeader(Line(cursor_)) && cursor_ < q_.lineCount);
    return std::nullopt;
  }

  std::optional<QuestAnomaly> ChapterItems() {
    QuestionPage& p = q_.pages[page_];
    bool any = false;
    for (int n = p.firstLine; n <= p.lastLine; ++n) {
      ++row_;
      if (!IsChapterItem(Line(n))) continue;
      if (++item_ > kChapterItems) return Anomaly(kAnomalyTooManyItems);
      const auto k = static_cast<uint8_t>(item_);
      if (!any) p.firstItem = k;
      p.lastItem = k;
      any = true;
      ChapterItem& it = q_.items[item_];
      it.parent = 0;
      if (item_ > 4) {
        for (uint8_t main = 1; main <= 4; ++main) {
          if (q_.items[main].targetPage == page_) it.parent = main;
        }
      }
      it.page = static_cast<uint8_t>(page_);
      it.row = static_cast<uint8_t>(row_);
      const std::optional<int> target = ChapterItemTarget(Line(n));
      if (!target) return Anomaly(kAnomalyBadTarget);
      it.targetPage = static_cast<uint8_t>(*target);
    }
    if (!any) return Anomaly(kAnomalyNoItem);
    return std::nullopt;
  }

  std::optional<QuestAnomaly> SymptomLines() {
    QuestionPage& p = q_.pages[page_];
    bool any = false;
    for (int n = p.firstLine; n <= p.lastLine; ++n) {
      ++row_;
      if (At(Line(n), 1) != 'S') continue;
      if (At(Line(n), 72) != '=') return Anomaly(kAnomalyNoEqualSign);
      if (++symptom_ > kMaxSymptoms) return Anomaly(kAnomalyTooManySymptoms);
      const auto s = static_cast<uint16_t>(symptom_);
      q_.lines[n].symptomNo = s;
      if (!any) p.firstSymptom = s;
      p.lastSymptom = s;
      any = true;
      SymptomRef& ref = q_.symptoms[symptom_];
      ref.item = 0;
      for (uint8_t sub = 5; sub <= kChapterItems; ++sub) {
        if (q_.items[sub].targetPage == page_) ref.item = sub;
      }
      ref.page = static_cast<uint8_t>(page_);
      ref.row = static_cast<uint8_t>(row_);
    }
    q_.symptomCount = static_cast<uint16_t>(symptom_);
    if (!any) return Anomaly(kAnomalyNoSymptom);
    return std::nullopt;
  }

  Questionnaire& q_;
  bool tooManyPages_;
  int cursor_ = 1;
  int page_ = 0;
  int row_ = 0;
  int item_ = 0;
  int symptom_ = 0;
};

}  // namespace

std::optional<int> ChapterItemTarget(std::string_view line) {
  size_t arrow = 0;
  for (size_t col = 2; col <= 67 && col <= line.size(); ++col) {
    if (line[col - 1] == '>') {
      arrow = col;
      break;
    }
  }
  if (arrow == 0) return std::nullopt;
  for (size_t col = arrow + 1; col <= 73 && col <= line.size(); ++col) {
    const char c = line[col - 1];
    if (c < '1' || c > '9') continue;
    // The number is this digit and the character after it, if the line goes on.
    const int first = c - '0';
    if (col == line.size()) return first;
    const char next = line[col];
    if (next < '0' || next > '9') return std::nullopt;
    return first * 10 + (next - '0');
  }
  return std::nullopt;
}

std::optional<QuestAnomaly> BuildQuestionnaire(Questionnaire& q,
                                               const std::vector<std::string>& fileLines) {
  ClearQuestionLines(q);
  int headers = 0;
  for (const std::string& fileLine : fileLines) {
    if (q.lineCount == kMaxQuestionLines) break;  // later lines are ignored
    std::string text = fileLine.substr(0, kQuestLineWidth);
    if (text.empty()) text = "   ";
    ++q.lineCount;
    if (IsHeader(text)) ++headers;
    q.lines[q.lineCount].text = std::move(text);
    q.lines[q.lineCount].symptomNo = 0;
  }
  q.pageCount = static_cast<uint8_t>(std::min(headers, kMaxPages));
  return PageWalker(q, headers > kMaxPages).Run();
}

std::optional<QuestAnomaly> ReadQuestionnaireFile(Questionnaire& q,
                                                  const MissingFileReport& reportMissing) {
  std::vector<std::string> lines;
  TextReader reader;
  if (reader.Open(kQuestFileName) != kDosOk) {
    reportMissing(kQuestFileName);
    ClearQuestionLines(q);
    return std::nullopt;
  } else {
    std::string line;
    while (lines.size() < kMaxQuestionLines && reader.ReadLine(line, kQuestLineWidth)) {
      lines.push_back(line);
    }
    reader.Close();
  }
  return BuildQuestionnaire(q, lines);
}

}  // namespace lisdor
