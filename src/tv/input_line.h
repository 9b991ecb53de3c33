#pragma once
// A one-line text field of at most maxLen CP850 characters with a cursor: typing inserts,
// Backspace and Del erase, Left, Right, Home and End move. Its data is the text.

#include <string>

#include "tv/view.h"

namespace lisdor {

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen);
  // Draws a blank, the text from firstPos, and the cursor at curPos.
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override { return &InputLinePalette(); }
  void SetState(uint16_t flag, bool enable) override;
  // Data: maxLen bytes, the text padded with zero bytes.
  size_t DataSize() const override { return static_cast<size_t>(maxLen); }
  void GetData(void* rec) const override;
  void SetData(const void* rec) override;

  std::string data;  // CP850
  int maxLen;
  int curPos = 0;
  int firstPos = 0;
};

}  // namespace lisdor
