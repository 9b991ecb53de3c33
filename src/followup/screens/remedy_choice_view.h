#pragma once
// The field of the remedy given in the consultation dialog: one of the ten remedies of the
// day's comparison (Up and Down), or any remedy of the materia medica found by the letters
// of its name typed in a row, as in its list; Del leaves no remedy given.

#include <string>
#include <vector>

#include "followup/consultation.h"
#include "tv/type_ahead.h"
#include "tv/view.h"

namespace lisdor {

class TRemedyChoiceView : public TView {
 public:
  // The ten shown remedies; the one at place is chosen (the first when place is out of
  // them), none when there are none.
  TRemedyChoiceView(const TRect& bounds, std::vector<ShownRemedy> ten, int place = 0);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override { return &InputLinePalette(); }
  void SetState(uint16_t flag, bool enable) override;

  int Number() const { return number_; }  // 0: none
  const std::string& Name() const { return name_; }

 private:
  void TakeShown(int index);
  bool JumpTo(std::string_view typed);

  std::vector<ShownRemedy> ten_;
  int index_ = -1;  // among the ten, or -1
  int number_ = 0;
  std::string name_;
  TTypeAhead typeAhead_;
};

}  // namespace lisdor
