#pragma once
// The status line: definitions by help-context range, each a list of items (text, key,
// command); items without text are hidden and only bind their key. It turns those keys into
// commands and shows the items of the definition in force followed by the hint.

#include <cstdint>
#include <string>
#include <vector>

#include "tv/view.h"

namespace lisdor {

struct TStatusItem {
  std::string text;  // CP850 with ~ marks; empty for a hidden item
  uint16_t keyCode;
  uint16_t command;
};

struct TStatusDef {
  uint16_t min;
  uint16_t max;
  std::vector<TStatusItem> items;
};

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);
  // Row layout: a blank, then each shown item's text followed by a blank; then, when the
  // hint is not empty, "│ " (after items) and the hint. A row wider than the line loses the
  // blanks around its separators (" │ " becomes "│") so that every key stays whole.
  void Draw() override;
  // A key press bound by the definition in force becomes its command.
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override { return &StatusLinePalette(); }
  // The hint of a help context (CP850); the base has none.
  virtual std::string Hint(uint16_t context) const;
  // Picks the definition and hint for context and redraws when they changed.
  void Update(uint16_t context);
  // The definition whose range holds context (first in order), or nullptr.
  const TStatusDef* FindDef(uint16_t context) const;
  uint16_t ShownContext() const { return shownCtx_; }

 private:
  std::vector<TStatusDef> defs_;
  const std::vector<TStatusItem>* items_ = nullptr;
  std::string hint_;
  uint16_t shownCtx_ = 0;
  bool shown_ = false;
};

}  // namespace lisdor
