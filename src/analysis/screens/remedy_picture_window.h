#pragma once
// A remedy's picture in words ("Matière médicale : NOM"), opened from the known remedies, the
// probable remedies and the differential: its description line, then its graded symptoms
// strongest first by chapter, in the questionnaire's words. PgDn and PgUp scroll, Ctrl-P
// prints it.

#include <string>
#include <vector>

#include "questionnaire/screens/choice_rows_view.h"
#include "questionnaire/screens/level_window.h"

namespace lisdor {

class TRemedyPictureWindow : public TLevelWindow {
 public:
  // windowTitle: CP850; lines: the picture, cut to the window's width.
  TRemedyPictureWindow(std::string title, std::vector<std::string> lines);

  TChoiceRowsView* text;

 private:
  void LevelCommand(uint16_t command) override;
  // Every key but those of the status line is refused.
  void LevelKey(TEvent& event) override;

  std::vector<std::string> lines_;
};

// The picture of remedy n of the materia medica, with its description from MATMED-fr.Txt
// when the file gives one. Returns 0 after Esc, or cmQuit / cmBegin as typed.
int ShowRemedyPicture(int n);

}  // namespace lisdor
