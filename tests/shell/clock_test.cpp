#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "shell/expert_app.h"
#include "shell/title_line.h"
#include "support/temp_folder.h"
#include "ui_support/ui_harness.h"

namespace lisdor {
namespace {

DateTime At(int dayOfWeek, int day, int hour, int minute, int second) {
  DateTime t;
  t.year = 2026;
  t.month = 12;
  t.day = day;
  t.dayOfWeek = dayOfWeek;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

TEST(Clock, TextOfTheExampleWithTheSeparatorBlinking) {
  const std::string odd = ClockText(At(3, 23, 9, 5, 1));
  EXPECT_EQ(odd.size(), 36u);
  EXPECT_EQ(Cp850ToUtf8(odd), "     Mercredi 23 Décembre 2026  9:05");
  EXPECT_EQ(odd[33], ':');
  EXPECT_EQ(ClockText(At(3, 23, 9, 5, 2))[33], ' ');
  EXPECT_EQ(Cp850ToUtf8(ClockText(At(0, 3, 23, 59, 1))), "     Dimanche  3 Décembre 2026 23:59");
}

TEST(Clock, DateIsRebuiltOnlyWhenTheDayOfWeekChanges) {
  SetTestClock(At(3, 23, 23, 59, 1));
  TClockView clock(TRect(0, 0, 80, 1));
  EXPECT_EQ(clock.origin.x, 44);
  clock.UpdateClock();
  EXPECT_EQ(Cp850ToUtf8(clock.clockText), "     Mercredi 23 Décembre 2026 23:59");
  SetTestClock(At(4, 24, 0, 0, 2));  // midnight: Thursday
  clock.UpdateClock();
  EXPECT_EQ(Cp850ToUtf8(clock.clockText), "        Jeudi 24 Décembre 2026  0 00");
  // Within a day only the time part changes (the date text is kept as it was built).
  clock.clockText.replace(0, 5, "ABCDE");
  SetTestClock(At(4, 24, 0, 1, 3));
  clock.UpdateClock();
  EXPECT_EQ(Cp850ToUtf8(clock.clockText), "ABCDE   Jeudi 24 Décembre 2026  0:01");
  SetTestClock(std::nullopt);
}

int saves = 0;
void CountSave() {
  ++saves;
}

TEST(Idle, SavesOnceWhenTheShownMinuteMovedByTwoSinceTheLastKey) {
  test::TempFolder dir;
  test::UiHarness ui(AppOptions{.idleSave = CountSave});
  TExpertApp& app = ui.app();
  auto idleAt = [&](int minute) {
    SetTestClock(At(3, 23, 9, minute, 0));
    app.Idle();
  };
  // A key was seen at 9:05: the next idle call arms the rule at that minute.
  app.PutEvent(TEvent::Key(CharKey('a')));
  TEvent e;
  app.GetEvent(e);
  saves = 0;
  idleAt(5);
  EXPECT_EQ(app.IdleMinute(), 5);
  idleAt(6);  // the clock now shows 6: one minute, no save
  idleAt(6);
  EXPECT_EQ(saves, 0);
  idleAt(7);  // the rule still sees 6 (the clock is updated after it)
  EXPECT_EQ(saves, 0);
  idleAt(7);  // 7 - 5 = 2: save, and the rule re-arms
  EXPECT_EQ(saves, 1);
  idleAt(7);
  EXPECT_EQ(app.IdleMinute(), 7);
  idleAt(8);
  idleAt(8);
  EXPECT_EQ(saves, 1);
  // Past the hour: 59 -> 0 is not a difference of 1, so it saves.
  idleAt(59);  // the rule sees 8: no save; the clock now shows 59
  EXPECT_EQ(saves, 1);
  app.PutEvent(TEvent::Key(CharKey('a')));
  app.GetEvent(e);
  idleAt(59);
  EXPECT_EQ(app.IdleMinute(), 59);
  idleAt(0);
  EXPECT_EQ(saves, 1);
  idleAt(0);
  EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace lisdor
