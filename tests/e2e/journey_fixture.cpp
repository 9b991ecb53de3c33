#include "journey_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace lisdor::test {

void OpenSymptomPage(TmuxSession& tmux, const std::string& name) {
  ASSERT_TRUE(tmux.WaitFor("F1 "));
  tmux.SendKeys("F1");
  ASSERT_TRUE(tmux.WaitFor("Profil de : "));
  tmux.SendKeys(name);
  ASSERT_TRUE(tmux.WaitFor("Nouveau Nom"));
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("A..Z Index"));
  tmux.SendKeys("Enter");
  usleep(200000);
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Page 7"));
}

}  // namespace lisdor::test
