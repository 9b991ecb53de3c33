/*
 * Builds the review list from the case's answers as they stand when the window is constructed: a
 * line of counts on top, the review rows below. Texts and symptoms are gathered in step, so a
 * chosen row leads back to its symptom.
 */
#include "questionnaire/screens/review_window.h"

#include "platform/cp850.h"
#include "questionnaire/case_review.h"
#include "questionnaire/case_state.h"
#include "shell/commands.h"

namespace lisdor {

namespace {

// The counts on the first row of the interior, the lines below.
constexpr int kInteriorWidth = 78;

// A zero counts as answered too: answers 3, 0 and '-' give " 2 lignes notées, dont 1 notée 0
// (absent)."
std::string CountsText(const ProfileText& answers, int symptomCount) {
  int answered = 0, zeros = 0;
  for (int s = 1; s <= symptomCount && s <= kMaxSymptoms; ++s) {
    answered += answers[s] >= '0' && answers[s] <= '9';
    zeros += answers[s] == '0';
  }
  if (answered == 0) return Utf8ToCp850(" Aucune ligne n'est notée.");
  return " " + std::to_string(answered) +
         Utf8ToCp850(answered == 1 ? " ligne notée" : " lignes notées") + ", dont " +
         std::to_string(zeros) +
         Utf8ToCp850(zeros == 1 ? " notée 0 (absent)." : " notées 0 (absents).");
}

}  // namespace

TReviewWindow::TReviewWindow()
    : TSymptomListWindow(Utf8ToCp850("Relecture du cas"), hcReview, 2),
      counts(new TTextLineView(TRect(1, 1, 1 + kInteriorWidth, 2))) {
  const Questionnaire& q = TheQuestionnaire();
  const ProfileText& answers = TheCase().text;
  counts->text = CountsText(answers, q.symptomCount);
  std::vector<std::string> texts;
  std::vector<int16_t> symptoms;
  // One column less than the interior, leaving room for the blank put before each text.
  for (ReviewRow& r : CaseReviewRows(q, answers, kInteriorWidth - 1)) {
    texts.push_back(" " + r.text);
    symptoms.push_back(r.symptom);
  }
  Insert(counts);
  list->SetRows(std::move(texts), std::move(symptoms));
}

int RunReview() {
  return RunSymptomList(new TReviewWindow());
}

}  // namespace lisdor
