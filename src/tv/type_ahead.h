#pragma once
// The letters typed in a row on a list, which go on narrowing its jump ("con" reaches
// "Consolation"): a letter typed a second or more after the last one starts again, and so
// do Backspace and a letter with which the letters lead nowhere. Knows no list: the list's
// jump says whether the letters lead somewhere.

#include <cstdint>
#include <string>
#include <string_view>

namespace lisdor {

class TTypeAhead {
 public:
  static constexpr int64_t kPauseMs = 1000;

  // Adds letter (typed at nowMs) to the letters and asks jump to move the list to the first
  // item they begin. When they lead nowhere, the letter alone is tried. Returns what jump
  // returned last; the letters kept are those it was last given.
  template <typename Jump>
  bool Type(char letter, int64_t nowMs, Jump jump) {
    if (typed_.empty() || nowMs - lastMs_ >= kPauseMs || nowMs < lastMs_) typed_.clear();
    lastMs_ = nowMs;
    typed_ += letter;
    if (jump(std::string_view(typed_))) return true;
    if (typed_.size() == 1) return false;
    typed_.assign(1, letter);
    return jump(std::string_view(typed_));
  }

  // Backspace, or a move of the list by other keys: the next letter starts again.
  void Clear() { typed_.clear(); }
  const std::string& Typed() const { return typed_; }

 private:
  std::string typed_;
  int64_t lastMs_ = 0;
};

}  // namespace lisdor
