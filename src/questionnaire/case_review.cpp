/*
 * Lists the answered part of a case as rows by rescanning the symptom table for each heading.
 * AnsweredInItem decides whether a heading appears, and Answered is the test behind both the
 * counts and the rows, so no heading stands without a symptom below it.
 */
#include "questionnaire/case_review.h"

#include <algorithm>

#include "questionnaire/symptom_text.h"

namespace lisdor {

namespace {

bool Answered(char c) {
  return c >= '0' && c <= '9';
}

// Capped because answers holds kMaxSymptoms characters and its index is not checked.
int Symptoms(const Questionnaire& q) {
  return std::min<int>(q.symptomCount, kMaxSymptoms);
}

}  // namespace

std::vector<ReviewRow> CaseReviewRows(const Questionnaire& q, const ProfileText& answers,
                                      int width) {
  // A negative width becomes 0; converted directly it would be a huge size_t and cut nothing.
  const auto w = static_cast<size_t>(std::max(width, 0));
  std::vector<ReviewRow> rows;
  const auto add = [&](std::string text, int symptom) {
    if (text.size() > w) text.resize(w);
    rows.push_back({std::move(text), static_cast<int16_t>(symptom)});
  };
  for (int chapter = 1; chapter <= 4; ++chapter) {
    if (AnsweredInItem(q, answers, chapter) == 0) continue;
    add(ItemTitle(q, chapter), 0);
    for (int sub = 5; sub <= kChapterItems; ++sub) {
      if (q.items[sub].parent != chapter || AnsweredInItem(q, answers, sub) == 0) continue;
      add("  " + ItemTitle(q, sub), 0);
      for (int s = 1; s <= Symptoms(q); ++s) {
        if (q.symptoms[s].item != sub || !Answered(answers[s])) continue;
        add(std::string("    ") + answers[s] + "  " + SymptomWording(q, s), s);
      }
    }
    add("", 0);
  }
  return rows;
}

int AnsweredInItem(const Questionnaire& q, const ProfileText& answers, int item) {
  int n = 0;
  for (int s = 1; s <= Symptoms(q); ++s) {
    const int sub = q.symptoms[s].item;
    // Symptoms point at sub-chapters, so chapter 2 counts a symptom of item 7 when items[7].parent
    // is 2.
    if ((sub == item || (item <= 4 && sub > 0 && q.items[sub].parent == item)) &&
        Answered(answers[s])) {
      ++n;
    }
  }
  return n;
}

}  // namespace lisdor
