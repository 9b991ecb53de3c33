#pragma once
// The follow-up windows over the rows above the status line: a list of rows chosen by the
// arrows (a patient's consultations, the patients followed) and a page of text scrolled by
// them (one consultation whole, the changes between two). Each hands the keys it does not
// take to its owner's call.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "followup/screens/page_rows_view.h"
#include "questionnaire/screens/choice_rows_view.h"
#include "shell/screen_window.h"

namespace lisdor {

class TFollowUpListWindow : public TScreenWindow {
 public:
  // act(event, chosen) handles what the list does not (Enter, letters, Shift-Del, Ctrl-P)
  // for the chosen row's id; it returns a command that ends the window, or 0.
  using Act = std::function<uint16_t(const TEvent& event, int chosen)>;
  TFollowUpListWindow(std::string windowTitle, Act act);
  void HandleEvent(TEvent& event) override;
  // New rows; ids[i] is row i's id (1 or more), the first row chosen.
  void SetRows(std::vector<std::string> rows, std::vector<int16_t> ids);

  TChoiceRowsView* list;

 private:
  Act act_;
};

class TFollowUpPageWindow : public TScreenWindow {
 public:
  // print, when given, is what Ctrl-P does.
  TFollowUpPageWindow(std::string windowTitle, std::vector<std::string> lines,
                      std::function<void()> print);
  void HandleEvent(TEvent& event) override;

  TPageRowsView* page;

 private:
  std::function<void()> print_;
};

// Runs a follow-up window under a help context until a command ends it: cmCancel gives 0,
// any other is returned. Deletes the window.
uint16_t RunFollowUpWindow(TScreenWindow* window, uint16_t context);

// The width of the rows inside these windows.
int FollowUpRowWidth();

}  // namespace lisdor
