#include "analysis/screens/differential_window.h"

#include "analysis/comparison.h"
#include "analysis/explain.h"
#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "analysis/screens/print_screen.h"
#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "questionnaire/navigation.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"

namespace lisdor {

namespace {

// The window covers the desktop; the heading stands on the first row of its interior and
// the rows fill the 20 below it.
const TRect kWindowBounds(0, 0, 80, 23);
constexpr int kInteriorWidth = 78;
constexpr int kListRows = 20;

}  // namespace

TDifferentialHeading::TDifferentialHeading(const TRect& bounds, const DifferentialRows& rows)
    : TTextRowsView(bounds), rows_(rows) {}

std::string_view TDifferentialHeading::RowText(int y) const {
  return y == 0 ? std::string_view(rows_.heading) : std::string_view();
}

TDifferentialList::TDifferentialList(const TRect& bounds, const DifferentialRows& rows)
    : TTextRowsView(bounds), position(FirstPosition(rows, bounds.b.y - bounds.a.y)), rows_(rows) {}

std::string_view TDifferentialList::RowText(int y) const {
  const int i = position.top + y;
  return i < static_cast<int>(rows_.rows.size()) ? std::string_view(rows_.rows[i].text)
                                                 : std::string_view();
}

int TDifferentialList::HighlightRow() const {
  return position.selected < 0 ? -1 : position.selected - position.top;
}

TDifferentialWindow::TDifferentialWindow(const DifferentialRows& rows, bool leads)
    : TLevelWindow(
          kWindowBounds,
          Utf8ToCp850(leads ? "Pistes - description trop courte pour conclure" : "Différentiel"),
          hcDifferential),
      list(new TDifferentialList(TRect(1, 2, 1 + kInteriorWidth, 2 + kListRows), rows)),
      rows_(rows) {
  palette = WindowPalette::kCyan;
  Insert(new TDifferentialHeading(TRect(1, 1, 1 + kInteriorWidth, 2), rows));
  Insert(list);
}

int TDifferentialWindow::Chosen() const {
  const int i = list->position.selected;
  return i < 0 ? 0 : rows_.rows[i].symptom;
}

void TDifferentialWindow::LevelCommand(uint16_t command) {
  switch (command) {
    case cmOK:
      // A symptom the questionnaire cannot show is refused, as in the index.
      if (Chosen() != 0 && ReachableSymptom(TheQuestionnaire(), Chosen())) {
        EndModal(cmOK);
      } else {
        ErrorBeep();
      }
      return;
    case cmLineDown:
      list->position = RowDown(rows_, list->position, kListRows);
      break;
    case cmLineUp:
      list->position = RowUp(rows_, list->position, kListRows);
      break;
    case cmPageDown:
      list->position = PageDown(rows_, list->position, kListRows);
      break;
    case cmPageUp:
      list->position = PageUp(rows_, list->position, kListRows);
      break;
    case cmPrint:
      PrintDifferential(rows_, title);
      return;
    default:
      return;
  }
  list->DrawView();
}

void TDifferentialWindow::LevelKey(TEvent& event) {
  ClearEvent(event);
  ErrorBeep();
}

int RunDifferential() {
  const Questionnaire& q = TheQuestionnaire();
  CaseState& c = TheCase();
  const RemedyData& data = TheRemedyData();
  // The comparison is made again on the unchanged profile: the same matches as the summary's.
  const Explanation e = ExplainCase(c.profile, CompareProfile(c.profile, data), data,
                                    MmhRemedyAnswers, q.symptomCount);
  const DifferentialRows rows =
      BuildDifferentialRows(e, c.profile, q, MmhRemedyName, kInteriorWidth);

  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(hcDifferential);
  auto* window = new TDifferentialWindow(rows, e.leads);
  App().Desktop()->Insert(window);
  const uint16_t command = window->Execute();
  int result = command == cmCancel ? 0 : command;
  if (command == cmOK) {
    c.nav.pendingSymptom = static_cast<int16_t>(window->Chosen());
    result = cmShowSymptom;
  }
  App().SetHelpCtx(saved);
  delete window;
  return result;
}

}  // namespace lisdor
