// The real lisdor in tmux at the sizes terminals have today: 80 x 24, 80 x 25, a larger window
// and a change of size while it runs; with its output piped; in colour, monochrome and ASCII.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "journey_fixture.h"
#include "shipped_data.h"
#include "support/temp_folder.h"
#include "tmux_fixture.h"

namespace lisdor {
namespace {

// Columns from..from+count-1 of a row of UTF-8 text (one character a column).
std::string Columns(const std::string& row, int from, int count) {
  std::string out;
  int column = 0;
  for (size_t i = 0; i < row.size();) {
    size_t len = 1;
    const auto c = static_cast<unsigned char>(row[i]);
    if (c >= 0xF0) {
      len = 4;
    } else if (c >= 0xE0) {
      len = 3;
    } else if (c >= 0xC0) {
      len = 2;
    }
    if (column >= from && column < from + count) out += row.substr(i, len);
    ++column;
    i += len;
  }
  return out;
}

class TerminalSizes : public test::JourneyTest {
 protected:
  // lisdor in a new session of that size; pipe is put after the command (" | cat > out").
  std::unique_ptr<test::TmuxSession> Start(int width, int height, const std::string& arguments = "",
                                           const std::string& locale = "C.UTF-8",
                                           const std::string& pipe = "") {
    const std::string lisdor = std::string(LISDOR_BINARY_DIR) + "/lisdor";
    const std::string command =
        "LC_ALL=" + locale + " " + lisdor + " " + arguments + pipe + "; echo EXIT=$?; sleep 60";
    return std::make_unique<test::TmuxSession>(dir_.path().string(), command, width, height);
  }

  // Waits up to five seconds for the screen to satisfy the test.
  static bool WaitUntil(const test::TmuxSession& tmux,
                        const std::function<bool(const std::vector<std::string>&)>& test) {
    for (int i = 0; i < 100; ++i) {
      if (test(tmux.Capture())) return true;
      usleep(50000);
    }
    return false;
  }
};

TEST_F(TerminalSizes, EightyByTwentyFourShowsEveryScreenWhole) {
  auto tmux = Start(80, 24);
  ASSERT_TRUE(tmux->WaitFor("F1 Début"));
  std::vector<std::string> rows = tmux->Capture();
  ASSERT_EQ(rows.size(), 24u);
  // The title line gives up its row: the about text from row 0, the status line on row 23.
  EXPECT_EQ(rows[0], "LE NOM DU LOGICIEL.");
  EXPECT_EQ(rows[23].rfind(" Alt-X Quitter │ F1 Début │", 0), 0u) << rows[23];

  test::OpenSymptomPage(*tmux, "dupont");
  rows = tmux->Capture();
  EXPECT_EQ(Columns(rows[22], 0, 2), "╚═") << rows[22];
  EXPECT_EQ(rows[23].rfind(" Alt-X Quitter │ F1 Début │ Esc Retour", 0), 0u) << rows[23];

  tmux->SendKeys("5b");
  ASSERT_TRUE(tmux->WaitFor("Index alphabétique"));
  rows = tmux->Capture();
  EXPECT_NE(rows[0].find("Index alphabétique"), std::string::npos) << rows[0];
  // The list ends above the index's bottom frame, on row 22, and keeps a blank before each
  // number.
  EXPECT_EQ(Columns(rows[22], 22, 1), "╚") << rows[22];
  for (int y = 1; y <= 21; ++y) {
    const std::string entry = Columns(rows[y], 23, 31);
    if (entry.find('S') == std::string::npos || entry[0] == ' ') continue;
    EXPECT_EQ(Columns(rows[y], 23 + 26, 2), " S") << rows[y];
  }
  tmux->SendKeys("Escape");
  usleep(200000);

  tmux->SendKeys("?");
  ASSERT_TRUE(tmux->WaitFor("-=- Résumé du cas -=-"));
  tmux->SendKeys("Enter");
  ASSERT_TRUE(tmux->WaitFor("-=- Remèdes probables -=-"));
  rows = tmux->Capture();
  // The remedies cover the summary whole: their frame on column 0, nothing of it beside.
  for (int y = 1; y <= 21; ++y) EXPECT_EQ(Columns(rows[y], 0, 7), "║      ") << y << rows[y];
  EXPECT_EQ(Columns(rows[22], 0, 1), "╚");

  tmux->SendKeys("Escape");
  usleep(200000);
  tmux->SendKeys("Escape");
  usleep(200000);
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
  rows = tmux->Capture();
  const int top = test::RowHolding(rows, "Ranger ce dossier");
  const int bottom = test::RowHolding(rows, "╚═══════════════════════════════════════╝");
  EXPECT_GT(top, 0);
  EXPECT_EQ(bottom, top + 7);
  EXPECT_LT(bottom, 23);
  tmux->SendKeys("Enter");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

TEST_F(TerminalSizes, ALargerTerminalShowsThePictureCentredWithItsDialogsInside) {
  auto tmux = Start(100, 40);
  ASSERT_TRUE(tmux->WaitFor("F1 Début"));
  std::vector<std::string> rows = tmux->Capture();
  ASSERT_EQ(rows.size(), 40u);
  EXPECT_EQ(rows[0], "");
  EXPECT_EQ(rows[7].rfind(std::string(10, ' ') + "Système expert \"Lisdor\" 2.6 (00.08)", 0), 0u)
      << rows[7];
  EXPECT_EQ(rows[8], std::string(10, ' ') + "LE NOM DU LOGICIEL.");
  EXPECT_EQ(rows[31].rfind(std::string(10, ' ') + " Alt-X Quitter │ F1 Début │", 0), 0u)
      << rows[31];
  EXPECT_EQ(rows[32], "");

  test::OpenSymptomPage(*tmux, "dupont");
  tmux->SendKeys("5");
  usleep(200000);
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
  rows = tmux->Capture();
  // Centred on the desktop of the picture: columns 29 to 69, rows 15 to 22.
  const int top = test::RowHolding(rows, "Ranger ce dossier");
  EXPECT_EQ(top, 15);
  EXPECT_EQ(Columns(rows[top], 29, 1), "╔") << rows[top];
  EXPECT_EQ(Columns(rows[top + 7], 29, 41), "╚═══════════════════════════════════════╝");
  tmux->SendKeys("Escape");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

TEST_F(TerminalSizes, AChangeOfSizeRedrawsAtOnce) {
  auto tmux = Start(80, 25);
  test::OpenSymptomPage(*tmux, "dupont");
  tmux->SendKeys("5");
  tmux->Resize(100, 40);
  EXPECT_TRUE(WaitUntil(*tmux, [](const std::vector<std::string>& rows) {
    return rows.size() == 40 && rows[7].rfind(std::string(10, ' ') + "S.E.Lisdor.", 0) == 0 &&
           rows[0].empty();
  }));
  tmux->Resize(80, 24);
  EXPECT_TRUE(WaitUntil(*tmux, [](const std::vector<std::string>& rows) {
    return rows.size() == 24 && Columns(rows[0], 0, 1) == "┌" &&
           rows[23].rfind(" Alt-X Quitter", 0) == 0;
  }));
  tmux->Resize(80, 25);
  EXPECT_TRUE(WaitUntil(*tmux, [](const std::vector<std::string>& rows) {
    return rows.size() == 25 && rows[0].rfind("S.E.Lisdor.   Profil de : DUPONT", 0) == 0 &&
           rows[24].rfind(" Alt-X Quitter", 0) == 0;
  }));
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
  tmux->SendKeys("Escape");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
}

TEST_F(TerminalSizes, APipeOnTheStandardOutputChangesNothingOnTheScreen) {
  auto tmux = Start(80, 25, "", "C.UTF-8", " | cat > piped.txt");
  ASSERT_TRUE(tmux->WaitFor("F1 Début"));
  const std::vector<std::string> rows = tmux->Capture();
  EXPECT_EQ(rows[0].rfind("Système expert \"Lisdor\"", 0), 0u) << rows[0];
  EXPECT_EQ(rows[1], "LE NOM DU LOGICIEL.");
  EXPECT_EQ(test::RowHolding(rows, "Lisdor demande un terminal"), -1);
  tmux->SendKeys("M-x");
  ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
  EXPECT_EQ(test::ReadFile((dir_.path() / "piped.txt").string()), "");
}

TEST_F(TerminalSizes, MonochromeAndAsciiHighlightTheWholeCurrentLine) {
  struct Case {
    const char* what;
    const char* arguments;  // any argument selects the monochrome set-up
    const char* locale;
    const char* line;       // the first symptom line, as shown
    const char* reverse;    // the colours of the highlight
  };
  const Case cases[] = {
      {"colour", "", "C.UTF-8", "║S Frileux", "\x1b[30m\x1b[42m"},
      {"monochrome", "-m", "C.UTF-8", "║S Frileux", "\x1b[30m\x1b[47m"},
      {"ASCII", "-m", "C", "|S Frileux", "\x1b[30m\x1b[47m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto tmux = Start(80, 24, c.arguments, c.locale);
    test::OpenSymptomPage(*tmux, "dupont");
    tmux->SendKeys("5");
    usleep(300000);
    const std::vector<std::string> rows = tmux->Capture();
    const std::vector<std::string> coloured = tmux->CaptureWithColours();
    ASSERT_EQ(rows[2].rfind(c.line, 0), 0u) << rows[2];
    // The second symptom is current: its whole line, answer included, in the highlight.
    const std::string& current = coloured[3];
    const size_t from = current.find(c.reverse);
    ASSERT_NE(from, std::string::npos) << current;
    const size_t to = current.find("= -", from);
    ASSERT_NE(to, std::string::npos) << current;
    EXPECT_EQ(current.find("\x1b[", from + std::string(c.reverse).size()), to + 3) << current;
    EXPECT_EQ(current.find("S Aggrav"), from + std::string(c.reverse).size()) << current;
    tmux->SendKeys("M-x");
    ASSERT_TRUE(tmux->WaitFor("Ranger ce dossier"));
    tmux->SendKeys("M-a");
    ASSERT_TRUE(tmux->WaitFor("EXIT=0"));
  }
}

}  // namespace
}  // namespace lisdor
