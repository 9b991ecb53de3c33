#pragma once
// The title line (row 0): the title text at the left, the clock with the French date and the
// blinking time in the last 36 columns, both in application colour 2.

#include <string>

#include "platform/dos_time.h"
#include "tv/group.h"

namespace lisdor {

// The clock text of 36 characters for a time, rebuilt as the clock view does from scratch:
// the date right-aligned in 30 columns, a blank, the hour in 2 columns, ':' on odd seconds
// (a blank on even ones) and the minute in 2 digits. CP850.
std::string ClockText(const DateTime& t);

class TClockView : public TView {
 public:
  // Takes the last 36 columns of bounds.
  explicit TClockView(const TRect& bounds);
  void Draw() override;
  // Reads the clock; rebuilds the minute and, when the day of week changed, the date; sets
  // the separator by the second; redraws.
  void UpdateClock();
  // The clock text with ':' between hour and minute whatever the second (for a printout).
  std::string SteadyText() const;

  int lastDayOfWeek = 7;
  int lastMinute = 60;
  std::string clockText;  // CP850, 36 characters once updated
};

class TTitleLine : public TGroup {
 public:
  // Creates and inserts the clock, then shows the program title.
  explicit TTitleLine(const TRect& bounds);
  void Draw() override;
  // Cuts to 44 characters and redraws. CP850.
  void SetText(std::string text);
  const std::string& Text() const { return text_; }

  TClockView* clock = nullptr;

 private:
  std::string text_;
};

}  // namespace lisdor
