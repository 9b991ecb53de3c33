/*
 * Drives the application for screen tests. Keys, Type and Check queue steps on the memory
 * terminal, Run or RunApp then uses them up, and the row readers and the golden comparison look at
 * the screen left behind. The test clock and the shutdown request are global, so the harness sets
 * them on entry and resets them at its end.
 */
#include "ui_support/ui_harness.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/wiring.h"
#include "platform/clock.h"
#include "platform/cp850.h"
#include "support/date_time.h"
#include "tv/group.h"
#include "tv/keys.h"

namespace lisdor::test {

DateTime FixedTestTime() {
  DateTime t = At(2026, 12, 23, 9, 5);
  t.dayOfWeek = 3;  // a Wednesday
  return t;
}

UiHarness::UiHarness(AppOptions options, ColourMode mode) : terminal_(80, 25, mode) {
  // The clock is fixed and an earlier shutdown request cleared before the application is built, so
  // that its construction already sees both.
  SetTestClock(FixedTestTime());
  RequestShutdown(false);
  app_ = std::make_unique<TExpertApp>(terminal_, WireSubsystems(options));
}

UiHarness::~UiHarness() {
  // The application goes first, while the terminal it refers to and the fixed clock are still
  // there.
  app_.reset();
  RequestShutdown(false);
  SetTestClock(std::nullopt);
}

UiHarness& UiHarness::Keys(std::initializer_list<uint16_t> codes) {
  for (uint16_t c : codes) terminal_.PushKey(c);
  return *this;
}

UiHarness& UiHarness::Type(std::string_view utf8) {
  // Converting first makes é one key (0x82) instead of two. The cast keeps bytes above 127 from
  // turning negative where char is signed.
  for (char c : Utf8ToCp850(utf8)) terminal_.PushKey(CharKey(static_cast<uint8_t>(c)));
  return *this;
}

UiHarness& UiHarness::Check(std::function<void()> check) {
  terminal_.PushCheck(std::move(check));
  return *this;
}

void UiHarness::Run(const std::function<void()>& body) {
  // A request left by an earlier script that ran out would end the modal loops of body at once.
  RequestShutdown(false);
  body();
  app_->Present();
}

uint16_t UiHarness::RunApp() {
  RequestShutdown(false);
  const uint16_t c = app_->Run();
  app_->Present();
  return c;
}

std::string UiHarness::Cols(int y, int x, int width) const {
  return terminal_.Text(x, y, width);
}

std::string UiHarness::Trimmed(int y) const {
  std::string s = Row(y);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string UiHarness::Rows(int from, int to) const {
  std::string s;
  for (int y = from; y <= to; ++y) {
    // The break goes before each row but the first, so blank rows remain as empty lines and none
    // follows the last.
    if (y > from) s += '\n';
    s += Trimmed(y);
  }
  return s;
}

bool UiHarness::ScreenHas(std::string_view utf8) const {
  // Rows are searched one at a time, so a text wrapped over two rows is not found.
  for (int y = 0; y < 25; ++y)
    if (Row(y).find(utf8) != std::string::npos) return true;
  return false;
}

::testing::AssertionResult ScreenMatchesGolden(const UiHarness& ui, const std::string& path) {
  const std::string screen = ui.Rows(0, 24) + "\n";
  const char* update = std::getenv("LISDOR_UPDATE_GOLDEN");
  // Unset, empty and "0" all mean compare; other values rewrite the file.
  if (update && *update && std::string(update) != "0") {
    std::ofstream(path, std::ios::binary) << screen;
    return ::testing::AssertionSuccess() << "rewrote " << path;
  }
  // Binary mode keeps line ends as they are, so the comparison is byte for byte.
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << path;
  std::stringstream golden;
  golden << in.rdbuf();
  if (golden.str() == screen) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen differs from " << path << ":\n" << screen;
}

}  // namespace lisdor::test
