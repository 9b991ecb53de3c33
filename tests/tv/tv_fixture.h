#pragma once
// A root group on a memory terminal whose palette maps every index to itself, so that a
// drawn attribute tells which application entry a view's colour reached.

#include <memory>
#include <vector>

#include "tv/group.h"
#include "tv/memory_terminal.h"
#include "tv/screen.h"

namespace lisdor::test {

class IdentityRoot : public TGroup {
 public:
  explicit IdentityRoot(Terminal& t) : TGroup(TRect(0, 0, t.Size().x, t.Size().y)), screen_(t) {
    state |= sfSelected;
    SetScreen(&screen_);
  }
  ~IdentityRoot() override { SetScreen(nullptr); }
  const TPalette* GetPalette() const override { return &palette_; }
  TScreen& screen() { return screen_; }

 private:
  static TPalette MakeIdentity() {
    std::vector<uint8_t> v;
    for (int i = 1; i <= 63; ++i) v.push_back(static_cast<uint8_t>(i));
    return TPalette(v.data(), v.size());
  }
  TScreen screen_;
  TPalette palette_ = MakeIdentity();
};

}  // namespace lisdor::test
