#include "tv/button.h"

#include <gtest/gtest.h>

#include <vector>

#include "tv/commands.h"
#include "tv/dialog.h"
#include "tv/input_line.h"
#include "tv_fixture.h"

namespace lisdor {
namespace {

// A root that keeps the events its views put.
struct EventRoot : test::IdentityRoot {
  using IdentityRoot::IdentityRoot;
  void PutEvent(const TEvent& e) override { put.push_back(e); }
  std::vector<TEvent> put;
};

// Enter reaches the buttons as the cmDefault broadcast: the focused button acts as the
// default one, and the default button acts only when no other button has the focus.
TEST(Button, EnterPressesTheFocusedButtonElseTheDefaultOne) {
  struct Case {
    const char* focus;
    uint16_t pressed;
  };
  const Case cases[] = {{"default", cmYes}, {"other", cmNo}, {"input", cmYes}};
  for (const Case& c : cases) {
    MemoryTerminal term;
    EventRoot root(term);
    auto* dialog = new TDialog(TRect(0, 0, 40, 10), "Test");
    auto* yes = new TButton(TRect(2, 6, 12, 8), "~O~ui", cmYes, bfDefault);
    auto* no = new TButton(TRect(14, 6, 24, 8), "~N~on", cmNo, bfNormal);
    auto* input = new TInputLine(TRect(2, 2, 20, 3), 10);
    dialog->Insert(input);
    dialog->Insert(yes);
    dialog->Insert(no);
    root.Insert(dialog);
    const std::string focus = c.focus;
    TView* focused = input;
    if (focus == "default") focused = yes;
    if (focus == "other") focused = no;
    focused->Select();
    TEvent enter = TEvent::Broadcast(cmDefault);
    dialog->HandleEvent(enter);
    ASSERT_EQ(root.put.size(), 1u) << c.focus;
    EXPECT_EQ(root.put[0].command, c.pressed) << c.focus;
  }
}

}  // namespace
}  // namespace lisdor
