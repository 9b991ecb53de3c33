#pragma once
// The base of the questionnaire's modal windows (chapters, symptom page, index): a window
// that acts only while the application's help context is its own, ends on Alt-X, F1 and Esc,
// turns the status line's other commands into moves and drops every other event.

#include <cstdint>
#include <string>

#include "shell/screen_window.h"
#include "tv/frame_note_view.h"

namespace lisdor {

class TLevelWindow : public TScreenWindow {
 public:
  TLevelWindow(const TRect& bounds, std::string windowTitle, uint16_t levelContext);
  // Under the window's own help context: cmQuit and cmBegin end the window with themselves,
  // cmCancel clears the level's current value and ends it with cmCancel, other commands go to
  // LevelCommand, keys to LevelKey, any other event is dropped. Under any other context every
  // event is dropped.
  void HandleEvent(TEvent& event) final;

  uint16_t levelContext;
  // On the three levels: " F4 Chercher │ F5 Relecture " on the bottom frame (the status line
  // has no room for them); null elsewhere.
  TFrameNoteView* keysNote = nullptr;

 protected:
  // The commands of the level other than cmQuit, cmBegin and cmCancel.
  virtual void LevelCommand(uint16_t command) = 0;
  // Esc leaves the level: its current value becomes 0 (the base has none).
  virtual void ClearCurrent() {}
  // A letter ends the window with the result of the index at that letter, '?' with the result
  // of the summary hook (a result of 0 keeps it running); any other key is refused with the
  // beep. The event is cleared.
  virtual void LevelKey(TEvent& event);
};

}  // namespace lisdor
