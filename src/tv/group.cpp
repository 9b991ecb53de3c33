/*
 * Holds owned subviews in one list, back to front, and passes drawing, events, states, resizing
 * and data records through it. Insert and Remove keep the list and each subview's owner in step,
 * and SetCurrent moves the selection. Execute runs events through HandleEvent until endState is
 * non-zero, which EndModal or the program-wide shutdown flag brings about.
 */
#include "tv/group.h"

#include <algorithm>

#include "tv/commands.h"

namespace lisdor {
namespace {

bool shutdownRequested = false;

// A view that can take the focus: selectable, visible and not disabled.
bool CanBeCurrent(const TView* p) {
  return (p->options & ofSelectable) && (p->state & sfVisible) && !(p->state & sfDisabled);
}

}  // namespace

bool ShutdownRequested() {
  return shutdownRequested;
}
void RequestShutdown(bool on) {
  shutdownRequested = on;
}

TGroup::TGroup(const TRect& bounds) : TView(bounds) {}

TGroup::~TGroup() {
  // Leave the owner first, so that it redraws without this group.
  if (owner) owner->Remove(this);
  std::vector<TView*> subs;
  // The list is emptied and the owners cleared before anything is deleted: a nested group's
  // destructor would otherwise call Remove on this group while it is being destroyed.
  subs.swap(subviews_);
  current_ = nullptr;
  for (TView* p : subs) p->owner = nullptr;
  for (auto it = subs.rbegin(); it != subs.rend(); ++it) delete *it;
}

void TGroup::Draw() {
  const std::vector<TView*> subs = subviews_;
  for (TView* p : subs)
    if (p->state & sfVisible) p->DrawView();
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto dispatch = [&event](TView* p) {
    // Once a handler has cleared the event, the remaining views are skipped, for broadcasts too.
    if (!p || event.what == evNothing) return;
    // Disabled views lose keys and commands but still get broadcasts.
    if ((p->state & sfDisabled) && (event.what & (evKeyDown | evCommand))) return;
    p->HandleEvent(event);
  };
  // The copy keeps the loops valid when a handler inserts or removes subviews.
  const std::vector<TView*> subs = subviews_;
  if (event.what & (evKeyDown | evCommand)) {
    // Views read phase from their owner: TLabel accepts its bare shortcut letter only in
    // kPostProcess, after the current view has had the key.
    phase = Phase::kPreProcess;
    for (TView* p : subs)
      if (p->options & ofPreProcess) dispatch(p);
    phase = Phase::kFocused;
    dispatch(current_);
    phase = Phase::kPostProcess;
    for (TView* p : subs)
      if (p->options & ofPostProcess) dispatch(p);
    phase = Phase::kFocused;
  } else if (event.what & evBroadcast) {
    phase = Phase::kFocused;
    for (TView* p : subs) dispatch(p);
  }
}

uint16_t TGroup::Execute() {
  // Zero means still running, so a command of 0 cannot end the loop.
  endState = 0;
  do {
    TEvent event;
    GetEvent(event);
    HandleEvent(event);
    // A command stored by the handler takes precedence over the shutdown.
    if (endState == 0 && ShutdownRequested()) endState = cmQuit;
  } while (endState == 0);
  return endState;
}

void TGroup::EndModal(uint16_t command) {
  if (state & sfModal)
    endState = command;
  else
    TView::EndModal(command);
}

void TGroup::SetState(uint16_t flag, bool enable) {
  TView::SetState(flag, enable);
  // Only the active and focused flags pass down, and only to the current view.
  if (flag & (sfActive | sfFocused))
    if (current_) current_->SetState(flag & (sfActive | sfFocused), enable);
}

void TGroup::ChangeBounds(const TRect& bounds) {
  const TPoint delta{bounds.Width() - size.x, bounds.Height() - size.y};
  origin = bounds.a;
  size = {bounds.Width(), bounds.Height()};
  // A move without a change of size leaves the subviews' bounds as they are.
  if (delta.x != 0 || delta.y != 0) {
    for (TView* p : subviews_) {
      TRect r = p->GetBounds();
      p->CalcBounds(r, delta);
      p->origin = r.a;
      // Only a subview whose size changes needs its own ChangeBounds; for one that merely moves,
      // the new origin is enough, as the group is redrawn below.
      if (r.Width() != p->size.x || r.Height() != p->size.y)
        p->ChangeBounds(r);
      else
        p->size = {r.Width(), r.Height()};
    }
  }
  DrawView();
}

size_t TGroup::DataSize() const {
  size_t n = 0;
  for (const TView* p : subviews_) n += p->DataSize();
  return n;
}

// Records are packed in insertion order without gaps: after a 10-byte field, the next starts at
// offset 10. SetData reads the same layout, so changing the order of insertion changes the record.
void TGroup::GetData(void* rec) const {
  auto* bytes = static_cast<char*>(rec);
  for (const TView* p : subviews_) {
    p->GetData(bytes);
    bytes += p->DataSize();
  }
}

void TGroup::SetData(const void* rec) {
  const auto* bytes = static_cast<const char*>(rec);
  for (TView* p : subviews_) {
    p->SetData(bytes);
    bytes += p->DataSize();
  }
}

void TGroup::Insert(TView* p) {
  if (!p || p->owner) return;
  // Centring uses the sizes at insertion: a view 30 wide in a group of 80 gets x = 25.
  if (p->options & ofCenterX) p->origin.x = (size.x - p->size.x) / 2;
  if (p->options & ofCenterY) p->origin.y = (size.y - p->size.y) / 2;
  subviews_.push_back(p);
  p->owner = this;
  if (CanBeCurrent(p)) SetCurrent(p);
  p->DrawView();
}

void TGroup::Remove(TView* p) {
  auto it = std::find(subviews_.begin(), subviews_.end(), p);
  if (it == subviews_.end()) return;
  subviews_.erase(it);
  p->owner = nullptr;
  if (current_ == p) {
    current_ = nullptr;
    // The view has already left the group, so its flags are cleared directly, without SetState.
    p->state = static_cast<uint16_t>(p->state & ~(sfSelected | sfActive | sfFocused));
    // The front-most selectable view becomes current.
    for (auto r = subviews_.rbegin(); r != subviews_.rend(); ++r) {
      if (CanBeCurrent(*r)) {
        SetCurrent(*r);
        break;
      }
    }
  }
  if (p->state & sfVisible) DrawView();
}

void TGroup::SetCurrent(TView* p) {
  if (current_ == p) return;
  TView* old = current_;
  // current_ changes first, so that code run by either SetState already sees the new current view.
  current_ = p;
  if (old) old->SetState(sfSelected, false);
  if (p) p->SetState(sfSelected, true);
}

void TGroup::SelectNext(bool backwards) {
  if (subviews_.empty()) return;
  const int n = static_cast<int>(subviews_.size());
  int start = 0;
  if (current_)
    start = static_cast<int>(std::find(subviews_.begin(), subviews_.end(), current_) -
                             subviews_.begin());
  else
    start = backwards ? 0 : n - 1;
  for (int k = 1; k <= n; ++k) {
    // The second modulo keeps the index positive: with n = 3 and start = 0, one step backwards
    // gives (-1 + 3) % 3 = 2. At k = n the search is back at start.
    const int i = ((start + (backwards ? -k : k)) % n + n) % n;
    TView* q = subviews_[static_cast<size_t>(i)];
    if (CanBeCurrent(q)) {
      q->Select();
      return;
    }
  }
}

}  // namespace lisdor
