#pragma once
// A view made of subviews kept in z-order, one of them current (the one that gets key and
// command events), with modal execution.

#include <vector>

#include "tv/view.h"

namespace lisdor {

class TScreen;

// Event phases: where a view's HandleEvent is called from.
enum class Phase { kFocused, kPreProcess, kPostProcess };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  // Deletes the subviews that are still inserted.
  ~TGroup() override;

  // Draws every subview, back to front.
  void Draw() override;
  // Key and command events go to the views with ofPreProcess, the current view, then the
  // views with ofPostProcess; broadcasts go to every subview.
  void HandleEvent(TEvent& event) override;
  // Loops on GetEvent and HandleEvent until EndModal stores a command (also ended with
  // cmQuit when the program is shutting down).
  uint16_t Execute() override;
  // In a modal group, stores the command that ends Execute; otherwise passes it on.
  void EndModal(uint16_t command) override;
  void SetState(uint16_t flag, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;
  size_t DataSize() const override;
  void GetData(void* rec) const override;
  void SetData(const void* rec) override;

  // Inserts p in front of all subviews and takes ownership; a selectable view becomes current.
  void Insert(TView* p);
  // Takes p out (without deleting it) and redraws what it covered.
  void Remove(TView* p);

  TView* Current() const { return current_; }
  // Makes p current (nullptr: none), moving the selected and focused states.
  void SetCurrent(TView* p);
  // Selects the next selectable subview in insertion order (forwards) or the previous one.
  void SelectNext(bool backwards);
  // The front-most subview, or nullptr.
  TView* First() const { return subviews_.empty() ? nullptr : subviews_.back(); }

  // The outermost group draws into this screen (nullptr for all other groups).
  void SetScreen(TScreen* screen) { screen_ = screen; }
  TScreen* Screen() const { return screen_; }

  Phase phase = Phase::kFocused;
  uint16_t endState = 0;

 private:
  friend class TView;
  std::vector<TView*> subviews_;
  TView* current_ = nullptr;
  TScreen* screen_ = nullptr;
};

// Set when the program must end (signal, hang-up, end of a test's key script): every modal
// loop then ends with cmQuit.
bool ShutdownRequested();
void RequestShutdown(bool on = true);

}  // namespace lisdor
