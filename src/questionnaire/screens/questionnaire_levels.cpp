#include "questionnaire/screens/questionnaire_levels.h"

#include <cstdint>

#include "questionnaire/case_state.h"
#include "questionnaire/navigation.h"
#include "questionnaire/screens/chapter_window.h"
#include "questionnaire/screens/questionnaire_hooks.h"
#include "questionnaire/screens/symptom_window.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"

namespace lisdor {

namespace {

// Sets a level's help context and keeps the one to restore, with the current page.
class LevelScope {
 public:
  explicit LevelScope(uint16_t context)
      : savedContext_(App().HelpCtx()), savedPage_(TheCase().nav.currentPage) {
    App().SetHelpCtx(context);
  }
  ~LevelScope() {
    App().SetHelpCtx(savedContext_);
    TheCase().nav.currentPage = savedPage_;
  }
  LevelScope(const LevelScope&) = delete;
  LevelScope& operator=(const LevelScope&) = delete;

 private:
  uint16_t savedContext_;
  uint8_t savedPage_;
};

bool EndsAllLevels(uint16_t command) {
  return command == cmQuit || command == cmBegin;
}

bool OnPage(int number, int first, int last) {
  return number >= first && number <= last;
}

// A pending value on the level's page becomes the current one and is cleared; the current
// one stays within the page (the page's first when it is not on it). True when a pending
// value was taken.
template <typename T>
bool TakePending(T& pending, T& current, int first, int last) {
  const bool taken = pending > 0;
  if (taken) {
    if (OnPage(pending, first, last)) current = pending;
    pending = 0;
  }
  if (!OnPage(current, first, last)) current = static_cast<T>(first);
  return taken;
}

// Runs a level's window, made by make once the level's help context is set, until its loop
// condition fails. The window is destroyed after the help context and page are restored, so
// that the level above redraws as itself.
template <typename Make, typename Prepare, typename Again>
uint16_t RunLevel(uint16_t context, int page, Make make, Prepare prepare, Again again) {
  uint16_t command = 0;
  decltype(make()) window = nullptr;
  {
    LevelScope scope(context);
    TheCase().nav.currentPage = static_cast<uint8_t>(page);
    window = make();
    App().Desktop()->Insert(window);
    do {
      prepare(*window);
      command = window->Execute();
    } while (again() && !EndsAllLevels(command));
  }
  delete window;
  return command;
}

}  // namespace

int RunChapters() {
  const Questionnaire& q = TheQuestionnaire();
  NavigationState& nav = TheCase().nav;
  const QuestionPage& page = q.pages[2];
  uint16_t command = 0;
  for (;;) {
    nav.currentChapter = 1;
    nav.currentSubChapter = 0;
    nav.currentSymptom = 0;
    nav.lastSymptom = 0;
    // A symptom to show at once (a restored case) opens its chapter and sub-chapter.
    nav.pendingSubChapter = 0;
    nav.pendingChapter = 0;
    if (nav.pendingSymptom != 0 && !ReachableSymptom(q, nav.pendingSymptom)) {
      nav.pendingSymptom = 0;
    }
    if (nav.pendingSymptom != 0) {
      RequestSymptomPage(q, nav, q.symptoms[nav.pendingSymptom].item, nav.pendingSymptom);
    }
    command = RunLevel(
        hcCaseStep1, 2, [] { return new TChapterWindow(2, hcCaseStep1); },
        [&](TChapterWindow& w) {
          if (TakePending(nav.pendingChapter, nav.currentChapter, page.firstItem, page.lastItem)) {
            w.view->DrawView();
          }
          if (nav.pendingSubChapter != 0) App().PutEvent(TEvent::Command(cmOK));
        },
        [&] { return nav.currentChapter != 0; });
    if (EndsAllLevels(command)) nav.currentChapter = 0;
    TextToProfile(TheCase());
    const auto store = TheQuestionnaireHooks().storeCase;
    const bool ending = command == cmQuit && !ShutdownRequested();
    if (store == nullptr || store(ending) || !ending) break;
    // The records could not be written as the program ends: back to the symptom the user
    // was on, so that the store can be retried.
    nav.pendingSymptom = nav.lastSymptom;
  }
  return command == cmCancel ? 0 : command;
}

int RunSubChapters() {
  const Questionnaire& q = TheQuestionnaire();
  NavigationState& nav = TheCase().nav;
  const int pageNo = q.items[nav.currentChapter].targetPage;
  const QuestionPage& page = q.pages[pageNo];
  const auto takePending = [&] {
    TakePending(nav.pendingSubChapter, nav.currentSubChapter, page.firstItem, page.lastItem);
  };
  takePending();
  const uint16_t command = RunLevel(
      hcCaseStep2, pageNo, [&] { return new TChapterWindow(pageNo, hcCaseStep2); },
      [&](TChapterWindow& w) {
        takePending();
        w.view->DrawView();
        if (nav.pendingSymptom > 0) App().PutEvent(TEvent::Command(cmOK));
      },
      [&] { return nav.currentSubChapter != 0 && nav.pendingChapter == 0; });
  if (EndsAllLevels(command)) nav.currentSubChapter = 0;
  return command == cmCancel && nav.currentSubChapter == 0 ? 0 : command;
}

int RunSymptomPage() {
  const Questionnaire& q = TheQuestionnaire();
  NavigationState& nav = TheCase().nav;
  const int pageNo = q.items[nav.currentSubChapter].targetPage;
  const QuestionPage& page = q.pages[pageNo];
  const auto takePending = [&] {
    TakePending(nav.pendingSymptom, nav.currentSymptom, page.firstSymptom, page.lastSymptom);
  };
  takePending();
  const uint16_t command = RunLevel(
      hcCaseStep3, pageNo, [&] { return new TSymptomWindow(pageNo); },
      [&](TSymptomWindow& w) {
        takePending();
        w.DrawCurrent();
      },
      [&] { return nav.currentSymptom != 0 && nav.pendingSubChapter == 0; });
  if (EndsAllLevels(command)) {
    nav.lastSymptom = nav.currentSymptom;
    nav.currentSymptom = 0;
  }
  return command == cmCancel && nav.currentSymptom == 0 ? 0 : command;
}

}  // namespace lisdor
