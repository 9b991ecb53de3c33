/*
 * Builds the clock text from a DateTime and draws it at the right end of the title row.
 * UpdateClock keeps the text between calls and rebuilds what has changed: the day of week decides
 * on the date, the minute on the time, and the second sets the separator. TTitleLine draws its own
 * row first and its group, with the clock, afterwards.
 */
#include "shell/title_line.h"

#include <array>
#include <cstdio>

#include "platform/clock.h"
#include "platform/cp850.h"

namespace lisdor {
namespace {

constexpr int kClockWidth = 36;
constexpr int kDateWidth = 30;
// The date fills 0 to 29, a blank 30 and the hour 31 and 32, so this index moves with kDateWidth.
constexpr size_t kSeparator = 33;  // character 34 of the clock text
constexpr size_t kTitleWidth = 44;

const std::array<const char*, 7> kDays = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                          "Jeudi",    "Vendredi", "Samedi"};
const std::array<const char*, 12> kMonths = {" Janvier",   " Février", " Mars",     " Avril",
                                             " Mai",       " Juin",    " Juillet",  " Août",
                                             " Septembre", " Octobre", " Novembre", " Décembre"};

// Day name, day in 2 columns, month name and year, right-aligned in 30 columns (CP850).
std::string DateText(const DateTime& t) {
  char day[8];
  std::snprintf(day, sizeof day, "%2d", t.day % 100);
  char year[8];
  std::snprintf(year, sizeof year, "%4d", t.year % 10000);
  // Converted before the size is taken: "é" is two bytes in UTF-8 but one in CP850, where bytes
  // count columns. Month 1 gives index 0 and month 12 gives 11; the month names bring their own
  // leading blank. "Mercredi 30 Septembre 1998" has 26 characters and gets 4 blanks in front.
  std::string s = Utf8ToCp850(kDays[static_cast<size_t>(t.dayOfWeek % 7)]) + " " + day +
                  Utf8ToCp850(kMonths[static_cast<size_t>((t.month + 11) % 12)]) + " " + year;
  if (s.size() < kDateWidth) s.insert(0, kDateWidth - s.size(), ' ');
  return s;
}

// The date part followed by a blank, the hour in 2 columns, ':' and the minute.
std::string WithTime(const std::string& date, const DateTime& t) {
  char time[8];
  std::snprintf(time, sizeof time, "%2d:%02d", t.hour % 100, t.minute % 100);
  // The cut drops an earlier time, so date may be a bare date or the whole previous clock text.
  return date.substr(0, kDateWidth) + " " + time;
}

// The row of the title line and of the clock: blanks in application colour 2 with the text
// from column 0.
void DrawTextRow(TView& view, const std::string& text) {
  const uint8_t color = view.GetColor(2);
  TDrawBuffer b(view.size.x);
  b.MoveChar(0, ' ', color, view.size.x);
  b.MoveStr(0, text, color);
  view.WriteLine(0, 0, view.size.x, 1, b);
}

}  // namespace

std::string ClockText(const DateTime& t) {
  std::string s = WithTime(DateText(t), t);
  s[kSeparator] = (t.second % 2 == 1) ? ':' : ' ';
  return s;
}

TClockView::TClockView(const TRect& bounds)
    : TView(TRect(bounds.b.x - kClockWidth, bounds.a.y, bounds.b.x, bounds.b.y)) {
  // Both side edges follow the right edge of the owner, which keeps the width at 36.
  growMode = gfGrowLoX | gfGrowHiX;
}

void TClockView::Draw() {
  DrawTextRow(*this, clockText);
}

void TClockView::UpdateClock() {
  const DateTime t = Now();
  // The starting values, minute 60 and day 7, match no real time, so the first call builds both
  // parts.
  if (t.minute != lastMinute) {
    lastMinute = t.minute;
    if (t.dayOfWeek != lastDayOfWeek) {
      lastDayOfWeek = t.dayOfWeek;
      clockText = DateText(t);
    }
    clockText = WithTime(clockText, t);
  }
  if (clockText.size() > kSeparator) clockText[kSeparator] = (t.second % 2 == 1) ? ':' : ' ';
  DrawView();
}

std::string TClockView::SteadyText() const {
  std::string s = clockText;
  // The text is empty until the first UpdateClock.
  if (s.size() > kSeparator) s[kSeparator] = ':';
  return s;
}

TTitleLine::TTitleLine(const TRect& bounds) : TGroup(bounds) {
  growMode = gfGrowHiX;
  clock = new TClockView(bounds);
  Insert(clock);
}

void TTitleLine::Draw() {
  // This blanks the full width, so drawing it after the group would wipe out the clock.
  DrawTextRow(*this, text_);
  TGroup::Draw();
}

void TTitleLine::SetText(std::string text) {
  if (text.size() > kTitleWidth) text.resize(kTitleWidth);
  text_ = std::move(text);
  DrawView();
}

}  // namespace lisdor
