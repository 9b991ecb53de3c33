/*
 * Runs a modal table that sets a few remedies against the answers of the current case. Build is
 * the centre: it explains the profile for remedies_, turns the explanation into rows and fills the
 * three views; the constructor calls it first, and LevelKey again once StepColumn has replaced a
 * remedy. The list gives its choice as one signed number, a symptom when positive and a column
 * when negative, and Enter acts on whichever it is. RunDifferential wraps this in the help context
 * and turns the ending into a result for its caller.
 */
#include "analysis/screens/differential_window.h"

#include <algorithm>

#include "analysis/explain.h"
#include "analysis/remedy_data.h"
#include "analysis/results_text.h"
#include "analysis/screens/print_screen.h"
#include "analysis/screens/remedy_picture_window.h"
#include "platform/cp850.h"
#include "questionnaire/case_state.h"
#include "questionnaire/navigation.h"
#include "questionnaire/symptom_text.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/expert_desktop.h"
#include "tv/keys.h"

namespace lisdor {

namespace {

// The window covers the desktop; the heading stands on the first row of its interior and
// the rows fill the 20 below it.
const TRect kWindowBounds(0, 0, 80, 23);
// The 80 by 23 window less its two frame columns leaves 78; less two frame rows and the heading it
// leaves the 20 list rows.
constexpr int kInteriorWidth = 78;
constexpr int kListRows = 20;

}  // namespace

// Build comes last because it reads matches_ and remedies_ and writes to all three views.
TDifferentialWindow::TDifferentialWindow(const RemedyMatches& matches, std::vector<int> remedies)
    : TLevelWindow(kWindowBounds, "", hcDifferential),
      heading(new TTextLineView(TRect(1, 1, 1 + kInteriorWidth, 2))),
      list(new TChoiceRowsView(TRect(1, 2, 1 + kInteriorWidth, 2 + kListRows))),
      wording(new TFrameNoteView(TRect(1, size.y - 1, 1 + kInteriorWidth, size.y), "")),
      matches_(matches),
      remedies_(std::move(remedies)) {
  palette = WindowPalette::kCyan;
  Insert(heading);
  Insert(list);
  Insert(wording);
  Build(-1);
}

void TDifferentialWindow::Build(int keep) {
  const Questionnaire& q = TheQuestionnaire();
  const CaseProfile& profile = TheCase().profile;
  const RemedyData& data = TheRemedyData();
  const Explanation e =
      remedies_.empty() ? ExplainCase(profile, matches_, data, MmhRemedyAnswers, q.symptomCount)
                        : ExplainChosen(profile, remedies_, data, MmhRemedyAnswers, q.symptomCount);
  // The columns are taken back from the explanation, so that remedies_[column] is the remedy shown
  // there even when the window was opened with an empty list.
  remedies_.clear();
  for (const Candidate& c : e.candidates) remedies_.push_back(c.remedy);
  rows_ = BuildDifferentialRows(e, profile, q, MmhRemedyName, kInteriorWidth);
  SetTitle(
      Utf8ToCp850(e.leads ? "Pistes - description trop courte pour conclure" : "Différentiel"));
  heading->text = rows_.heading;
  heading->DrawView();
  std::vector<std::string> texts;
  for (const DifferentialRow& r : rows_.rows) texts.push_back(r.text);
  list->SetRows(std::move(texts), RowSymptoms(rows_));
  if (keep >= 0) list->ChooseRow(keep);
  ShowWording();
}

// A row that stands for a column has a negative choice and gives 0 here, the value callers take as
// no symptom.
int TDifferentialWindow::Chosen() const {
  return std::max(list->Chosen(), 0);
}

// Column rows are stored as -(column + 1): -1 is column 0 and -3 is column 2.
int TDifferentialWindow::ChosenColumn() const {
  return list->Chosen() < 0 ? -list->Chosen() - 1 : -1;
}

void TDifferentialWindow::ShowWording() {
  const int column = ChosenColumn();
  std::string words;
  if (column >= 0) {
    words = TrimmedName(MmhRemedyName(remedies_[static_cast<size_t>(column)])) +
            Utf8ToCp850(" : ◄┘ ou M sa matière médicale, ← → un autre des dix");
  } else if (Chosen() != 0) {
    words = SymptomWording(TheQuestionnaire(), Chosen());
  }
  wording->text = words.empty() ? "" : " " + words + " ";
  wording->Show(!words.empty());
}

// Walks the comparison in a circle from the place of the column's present remedy and takes the
// first one that no column shows. False, with nothing changed, when there is none left.
bool TDifferentialWindow::StepColumn(int column, int step) {
  const auto shown = [&](int remedy) {
    return std::find(remedies_.begin(), remedies_.end(), remedy) != remedies_.end();
  };
  int place = 0;
  for (int i = 0; i < kMatchCount; ++i) {
    if (matches_[static_cast<size_t>(i)].remedy == remedies_[static_cast<size_t>(column)])
      place = i;
  }
  for (int k = 1; k < kMatchCount; ++k) {
    // The remainder of a negative number is negative in C++, hence the second one: from place 0
    // with step -1 it yields the last place.
    const int i = ((place + step * k) % kMatchCount + kMatchCount) % kMatchCount;
    const int remedy = matches_[static_cast<size_t>(i)].remedy;
    // A place without a remedy has no positive number and is passed over.
    if (remedy > 0 && !shown(remedy)) {
      remedies_[static_cast<size_t>(column)] = remedy;
      return true;
    }
  }
  return false;
}

void TDifferentialWindow::LevelCommand(uint16_t command) {
  switch (command) {
    case cmOK:
    case cmRemedyPicture:
      if (ChosenColumn() >= 0) {
        const int ended = ShowRemedyPicture(remedies_[static_cast<size_t>(ChosenColumn())]);
        // Zero means the picture was simply closed and this window goes on; another ending is
        // handed up as its own.
        if (ended != 0) EndModal(static_cast<uint16_t>(ended));
      } else if (command == cmOK && Chosen() != 0 &&
                 ReachableSymptom(TheQuestionnaire(), Chosen())) {
        // A symptom the questionnaire cannot show is refused, as in the index.
        EndModal(cmOK);
      } else {
        ErrorBeep();
      }
      return;
    case cmPrint:
      PrintDifferential(rows_, title);
      return;
    default:
      if (list->Move(command)) ShowWording();
      return;
  }
}

void TDifferentialWindow::LevelKey(TEvent& event) {
  const uint16_t key = event.keyCode;
  ClearEvent(event);
  const int column = ChosenColumn();
  if ((key == kbLeft || key == kbRight) && column >= 0 &&
      StepColumn(column, key == kbRight ? 1 : -1)) {
    // The row number is read before Build replaces the rows, so the choice returns to the same row
    // and the next arrow key acts there.
    Build(list->ChosenRow());
  } else {
    ErrorBeep();
  }
}

int RunDifferential(const std::vector<int>& remedies) {
  CaseState& c = TheCase();
  const uint16_t saved = App().HelpCtx();
  App().SetHelpCtx(hcDifferential);
  // The comparison is made again on the unchanged profile: the same matches as the summary's.
  auto* window = new TDifferentialWindow(CompareProfile(c.profile, TheRemedyData()), remedies);
  App().Desktop()->Insert(window);
  const uint16_t command = window->Execute();
  // Esc becomes 0, which the remedies screen takes as a return to itself; other endings close that
  // screen too.
  int result = command == cmCancel ? 0 : command;
  if (command == cmOK) {
    // The choice has to be read before the window is deleted.
    c.nav.pendingSymptom = static_cast<int16_t>(window->Chosen());
    result = cmShowSymptom;
  }
  App().SetHelpCtx(saved);
  delete window;
  return result;
}

}  // namespace lisdor
