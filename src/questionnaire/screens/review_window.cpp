#include "questionnaire/screens/review_window.h"

#include "platform/cp850.h"
#include "questionnaire/case_review.h"
#include "questionnaire/case_state.h"
#include "questionnaire/navigation.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"

namespace lisdor {

namespace {

// The window covers the desktop: the counts on the first row of its interior, the lines
// below.
const TRect kWindowBounds(0, 0, 80, 23);
constexpr int kInteriorWidth = 78;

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
    : TLevelWindow(kWindowBounds, Utf8ToCp850("Relecture du cas"), hcReview),
      counts(new TTextLineView(TRect(1, 1, 1 + kInteriorWidth, 2))),
      list(new TChoiceRowsView(TRect(1, 2, 1 + kInteriorWidth, size.y - 1))) {
  const Questionnaire& q = TheQuestionnaire();
  const ProfileText& answers = TheCase().text;
  counts->text = CountsText(answers, q.symptomCount);
  std::vector<std::string> texts;
  std::vector<int16_t> symptoms;
  for (ReviewRow& r : CaseReviewRows(q, answers, kInteriorWidth - 1)) {
    texts.push_back(" " + r.text);
    symptoms.push_back(r.symptom);
  }
  Insert(counts);
  Insert(list);
  list->SetRows(std::move(texts), std::move(symptoms));
}

void TReviewWindow::LevelCommand(uint16_t command) {
  if (command == cmOK) {
    if (list->Chosen() != 0 && ReachableSymptom(TheQuestionnaire(), list->Chosen())) {
      EndModal(cmOK);
    } else {
      ErrorBeep();
    }
    return;
  }
  list->Move(command);
}

void TReviewWindow::LevelKey(TEvent& event) {
  ClearEvent(event);
  ErrorBeep();
}

int RunReview() {
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(hcReview);
  auto* window = new TReviewWindow();
  App().Desktop()->Insert(window);
  const uint16_t command = window->Execute();
  const int chosen = window->list->Chosen();
  App().SetHelpCtx(saved);
  delete window;
  if (command == cmOK) {
    TheCase().nav.pendingSymptom = static_cast<int16_t>(chosen);
    return cmShowSymptom;
  }
  return command == cmCancel ? 0 : command;
}

}  // namespace lisdor
