/*
 * Shows the title page of the questionnaire and edits the patient's name below it until a command
 * ends the screen. HandleKey changes the name and length held by the title view, then sets the
 * mode by comparing that name with the one in the current case. RunCase reads the mode after Enter
 * to decide whether the answers are kept, cleared or recalled, so name, length and mode must
 * change together.
 */
#include "analysis/screens/profile_screen.h"

#include "platform/cp850.h"
#include "questionnaire/questionnaire.h"
#include "questionnaire/screens/page_lines_view.h"
#include "shell/beep.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/name_field.h"

namespace lisdor {

namespace {

// 12 characters of label, 20 of name and 18 of mode text; each mode text is padded to that width.
constexpr int kTitleWidth = 50;

// The order of the texts follows the values of ProfileMode; a value above 3 reads as
// kProfileUnchanged.
const std::string& ModeText(uint8_t mode) {
  static const std::string texts[4] = {
      " (Appel de la MMH)",
      Utf8ToCp850("    (Nom inchangé)"),
      "     (Nouveau Nom)",
      "  (Rappel dossier)",
  };
  return texts[mode < 4 ? mode : static_cast<uint8_t>(kProfileUnchanged)];
}

// Centred in the screen's 80 columns (the desktop's width on an 80-column terminal), so that
// the line stays inside the window on a wider terminal.
TRect TitleBounds(int windowWidth) {
  // A width of 80 gives 15, so the line takes columns 15 to 64.
  const int left = (windowWidth - kTitleWidth) / 2;
  return TRect(left, 20, left + kTitleWidth, 21);
}

const QuestionPage& TitlePage() {
  return TheQuestionnaire().pages[1];
}

std::string TitlePageHeader() {
  const Questionnaire& q = TheQuestionnaire();
  if (q.pageCount < 1) return "";
  return q.lines[TitlePage().headerLine].text;
}

}  // namespace

int NormalizeProfileName(PatientName& name) {
  return NormalizeName(name.data());
}

TProfileTitleView::TProfileTitleView(const TRect& bounds)
    : TView(bounds), name(EmptyPatientName()) {}

std::string TProfileTitleView::Text() const {
  std::string text = "Profil de : ";
  text.append(name.data(), name.size());
  text += ModeText(mode);
  return text;
}

void TProfileTitleView::Draw() {
  TDrawBuffer b(size.x);
  b.MoveChar(0, ' ', GetColor(1), size.x);
  b.MoveStr(0, Text(), GetColor(1));
  // The typing position: the cell after the name, or its last cell when it is full.
  const int typing = length < 20 ? length + 12 : 31;
  // The name starts at cell 12: 3 letters put the mark on cell 15, and a full name keeps it on 31.
  b.PutAttribute(typing, GetColor(4));
  WriteLine(0, 0, size.x, 1, b);
}

void TProfileTitleView::SetProfileName(const PatientName& newName, uint8_t newMode) {
  name = newName;
  mode = newMode;
  length = NormalizeProfileName(name);
  DrawView();
}

PatientName TProfileTitleView::GetProfileName() {
  length = NormalizeProfileName(name);
  return name;
}

TProfileScreen::TProfileScreen() : TScreenWindow(TRect(0, 0, 80, 23), TitlePageHeader()) {
  Insert(new TPageLinesView(TRect(1, 1, 78, 19), TitlePage().firstLine, TitlePage().lastLine));
  titleView = new TProfileTitleView(TitleBounds(size.x));
  Insert(titleView);
}

void TProfileScreen::HandleEvent(TEvent& event) {
  if (event.what == evCommand) {
    switch (event.command) {
      case cmQuit:
      case cmCancel:
      case cmDossiers:
      case cmMmh:
        EndModal(event.command);
        break;
      case cmOK:
        if (titleView->length > 0) {
          EndModal(cmOK);
        } else {
          ErrorBeep();
        }
        break;
      default:
        TScreenWindow::HandleEvent(event);
        // Events left to the base class return here, before the common ending that clears the
        // event and refreshes the help context.
        return;
    }
  } else if (event.what == evKeyDown) {
    HandleKey(event.keyCode);
  } else {
    TScreenWindow::HandleEvent(event);
    return;
  }
  ClearEvent(event);
  // The context depends on the length, which the key just handled may have taken to or from zero.
  App().SetHelpCtx(titleView->length > 0 ? hcPatientNameTyped : hcPatientName);
  titleView->DrawView();
}

void TProfileScreen::HandleKey(uint16_t keyCode) {
  TProfileTitleView& v = *titleView;
  if (!EditNameKey(v.name.data(), v.length, keyCode)) ErrorBeep();
  // Typing the case's own name again restores kProfileUnchanged, and its answers are kept; another
  // name makes RunCase clear them.
  v.mode = v.name == TheCase().patientName ? kProfileUnchanged : kProfileNewName;
}

}  // namespace lisdor
