#include "analysis/screens/summary_screen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "analysis/case_text.h"
#include "analysis/screens/remedies_screen.h"
#include "analysis_screen_fixture.h"
#include "platform/cp850.h"
#include "shell/commands.h"
#include "support/text_lines.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

using test::AnalysisScreens;
using test::UiHarness;

// Where the two pages are on the screen: the summary's text at column 1 from row 2, 73
// columns; the remedies' at column 7 from row 2, 72 columns; 21 rows each.
constexpr int kSummaryX = 1, kSummaryWidth = 73;
constexpr int kRemediesX = 7, kRemediesWidth = 72;
constexpr int kPageRows = 21;

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A UTF-8 line as a view of the given width shows it.
std::string Clipped(const std::string& utf8, int width) {
  std::string cp = Utf8ToCp850(utf8);
  if (cp.size() > static_cast<size_t>(width)) cp.resize(width);
  return TrimRight(Cp850ToUtf8(cp));
}

void SetAnswers(const CaseProfile& answers) {
  const std::string s = test::AnswerString(answers);
  for (int i = 1; i <= kMaxSymptoms; ++i) TheCase().text[i] = s[i - 1];
}

TEST_F(AnalysisScreens, NothingDescribedShowsTheSummaryOnly) {
  UiHarness ui;
  LoadData(ui);
  int result = -1;
  ui.Check([&] {
      EXPECT_TRUE(ui.ScreenHas("-=- Résumé du cas -=-"));
      EXPECT_EQ(ui.app().HelpCtx(), hcCaseStep5);
      EXPECT_EQ(TrimRight(ui.Cols(3, kSummaryX, kSummaryWidth)),
                "   Le patient (ou le remède) a été décrit comme n'ayant pas de symptôme.");
    })
      .Keys({kbEnter})
      .Type("?x")
      .Check([&] {
        EXPECT_FALSE(ui.ScreenHas("-=- Remèdes probables -=-"));
        EXPECT_EQ(ui.Beeps(), 0);
      })
      .Keys({kbEsc});
  ui.Run([&] { result = RunSummary(); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(DescribedCount(), 0);
  EXPECT_EQ(TheCaseText()[23], " ");
}

TEST_F(AnalysisScreens, TheScreensShowWhatTheToolPrints) {
  UiHarness ui;
  LoadData(ui);
  const CaseProfile answers = test::DataFolderRemedyAnswers(17);
  SetAnswers(answers);
  const auto tool = test::ToolOutput("compare --answers " + test::AnswerString(answers));
  if (!tool) GTEST_SKIP() << "lisdor-tool is not built";
  const std::vector<std::string> lines = test::TextLines(*tool);
  ASSERT_EQ(lines.size(), 44u);
  int result = -1;
  ui.Check([&] {
      EXPECT_EQ(ui.app().HelpCtx(), hcRemedies);
      for (int y = 0; y < kPageRows; ++y) {
        EXPECT_EQ(TrimRight(ui.Cols(2 + y, kSummaryX, kSummaryWidth)),
                  Clipped(lines[y], kSummaryWidth))
            << "line " << y + 1;
      }
    })
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_TRUE(ui.ScreenHas("-=- Remèdes probables -=-"));
        EXPECT_EQ(ui.app().HelpCtx(), hcPrintPrompt);
        for (int y = 0; y < kPageRows; ++y) {
          EXPECT_EQ(TrimRight(ui.Cols(2 + y, kRemediesX, kRemediesWidth)),
                    Clipped(lines[22 + y], kRemediesWidth))
              << "line " << 23 + y;
        }
      })
      .Keys({kbEsc})
      .Check([&] {
        // Back on the summary, which is still open.
        EXPECT_FALSE(ui.ScreenHas("-=- Remèdes probables -=-"));
        EXPECT_TRUE(ui.ScreenHas("-=- Résumé du cas -=-"));
        EXPECT_EQ(ui.app().HelpCtx(), hcRemedies);
      })
      .Type("x")
      .Check([&] { EXPECT_EQ(ui.Beeps(), 1); })
      .Type("?")
      .Check([&] { EXPECT_TRUE(ui.ScreenHas("-=- Remèdes probables -=-")); })
      .Keys({kbF1});
  ui.Run([&] { result = RunSummary(); });
  // F1 on the remedies closes both and goes back to the start of the case.
  EXPECT_EQ(result, cmBegin);
  EXPECT_GT(DescribedCount(), 15);
}

// A stand-in spooler first on PATH: by default one that keeps what it is given, or the
// given shell script, or none at all.
class StandInPrinter {
 public:
  explicit StandInPrinter(bool present)
      : StandInPrinter(present ? std::optional<std::string>("") : std::nullopt) {}
  explicit StandInPrinter(std::optional<std::string> script) : savedPath_(std::getenv("PATH")) {
    const std::string bin = (std::filesystem::current_path() / "bin").string();
    std::filesystem::create_directory(bin);
    out_ = (std::filesystem::current_path() / "printed.txt").string();
    if (script) {
      const std::string body = script->empty() ? "cat > '" + out_ + "'\n" : *script;
      test::WriteFile(bin + "/lp", "#!/bin/sh\n" + body);
      chmod((bin + "/lp").c_str(), 0755);
      setenv("PATH", (bin + ":" + savedPath_).c_str(), 1);
    } else {
      setenv("PATH", bin.c_str(), 1);  // no spooler anywhere
    }
  }
  ~StandInPrinter() { setenv("PATH", savedPath_.c_str(), 1); }
  std::string Printed() const { return test::ReadFile(out_); }
  bool PrintedAnything() const { return test::FileExists(out_); }

 private:
  std::string savedPath_;
  std::string out_;
};

TEST_F(AnalysisScreens, CtrlPrtScPrintsTheCaseAndTheScreenStays) {
  StandInPrinter printer(true);
  UiHarness ui;
  LoadData(ui);
  CaseProfile answers = test::DataFolderRemedyAnswers(40);
  SetAnswers(answers);
  std::string before;
  ui.Keys({kbEnter})
      .Check([&] { before = ui.Rows(1, 23); })
      .Keys({kbCtrlPrtSc})
      .Check([&] {
        // A short notice says the print was sent; the screen below stays as it was.
        EXPECT_TRUE(ui.ScreenHas("Information"));
        EXPECT_TRUE(ui.ScreenHas("L'impression est envoyée à « lp »."));
      })
      .Keys({kbEnter})
      .Check([&] {
        EXPECT_EQ(ui.Rows(1, 23), before);
        EXPECT_EQ(ui.app().HelpCtx(), hcPrintPrompt);
      })
      .Keys({kbEsc, kbEsc});
  int result = -1;
  ui.Run([&] { result = RunSummary(); });
  EXPECT_EQ(result, 0);
  const std::string printed = printer.Printed();
  // The heading is the title line, accents made plain like every printed line.
  EXPECT_EQ(printed.rfind("\n    Systeme expert \"Lisdor\" 2.6 (00.08)  ", 0), 0u) << printed;
  EXPECT_LT(printed.find("Mercredi 23 Decembre 2026  9"), printed.find('\n', 1));
  // The time keeps its colon whatever the blink state of the clock.
  EXPECT_LT(printed.find("2026  9:"), printed.find('\n', 1)) << printed.substr(0, 90);
  EXPECT_NE(printed.find("    -=-=-=- Resume du cas -=-=-=-\n"), std::string::npos);
  EXPECT_NE(printed.find("    -=-=- Remedes probables -=-=-\n"), std::string::npos);
  EXPECT_NE(printed.find("        Remede               Ressemblance  Incertitude\n"),
            std::string::npos);
  EXPECT_NE(printed.find("    Le patient (ou le remede) a ete decrit comme ayant "),
            std::string::npos);
  EXPECT_EQ(printed.back(), '\f');
}

TEST_F(AnalysisScreens, TheSentNoticeNamesTheSpoolersJobWithinItsBox) {
  const std::string longName(60, 'q');
  struct Case {
    const char* what;
    std::string jobLine;  // what the spooler prints on its output
    std::string shown;    // the notice's second line
    std::string hidden;   // a text the notice must not show
  };
  const Case cases[] = {
      {"a short name", "request id is bureau-12 (1 file(s))", "(tâche bureau-12).", ""},
      // Cut so that the line keeps its closing words; control characters blanked.
      {"a name past the box", "request id is " + longName + " (1 file(s))",
       "(tâche " + std::string(41, 'q') + ").", std::string(42, 'q')},
      {"control characters", "request id is a\033[2Jb (1 file(s))", "(tâche a [2Jb).", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInPrinter printer("cat >/dev/null\nprintf '" + c.jobLine + "\\n'\n");
    UiHarness ui;
    LoadData(ui);
    SetAnswers(test::DataFolderRemedyAnswers(40));
    ui.Keys({kbEnter, kbCtrlPrtSc})
        .Check([&] {
          EXPECT_TRUE(ui.ScreenHas("Information"));
          EXPECT_TRUE(ui.ScreenHas("L'impression est envoyée à « lp »")) << ui.Rows(0, 24);
          EXPECT_TRUE(ui.ScreenHas(c.shown)) << ui.Rows(0, 24);
          if (!c.hidden.empty()) {
            EXPECT_FALSE(ui.ScreenHas(c.hidden));
          }
        })
        .Keys({kbEnter, kbEsc, kbEsc});
    ui.Run([&] { RunSummary(); });
    ReleaseData();
  }
}

TEST_F(AnalysisScreens, ASpoolerThatCannotStartOrFailsIsReportedOnceAndNothingElseChanges) {
  struct Case {
    const char* what;
    std::optional<std::string> script;  // none: no spooler on PATH
    const char* shown;                  // a line of the message
    const char* hidden;                 // a text the message must not show
  };
  const Case cases[] = {
      {"no spooler", std::nullopt, "« lp » est introuvable ou ne peut pas être lancé.", ""},
      {"no default printer, before reading",
       "echo 'lp: Error - no default destination available.' >&2\necho second >&2\nexit 1\n",
       "lp: Error - no default destination available.", "second"},
      {"fails after reading", "cat >/dev/null\necho 'lp: impossible %s %d' >&2\nexit 2\n",
       "lp: impossible %s %d", ""},
      {"fails silently", "cat >/dev/null\nexit 1\n", "« lp » s'est arrêté sans explication.", ""},
      // Control characters become blanks; the line is cut to the box's width.
      {"a line with control characters, past the box",
       "printf 'lp: a\\tb\\033[2J%s\\n' "
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxTAIL >&2\nexit 1\n",
       "lp: a b [2Jxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xTAIL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInPrinter printer(c.script);
    UiHarness ui;
    LoadData(ui);
    SetAnswers(test::DataFolderRemedyAnswers(40));
    std::string before;
    ui.Keys({kbEnter})
        .Check([&] { before = ui.Rows(0, 24); })
        .Keys({kbCtrlPrtSc})
        .Check([&] {
          EXPECT_TRUE(ui.ScreenHas("Erreur"));
          EXPECT_TRUE(ui.ScreenHas(c.shown));
          // The printing notice is gone while the message is read.
          EXPECT_EQ(ui.app().HelpCtx(), hcPrintPrompt);
          EXPECT_FALSE(ui.ScreenHas("Impression en cours"));
          if (*c.hidden) {
            EXPECT_FALSE(ui.ScreenHas(c.hidden));
          }
        })
        .Keys({kbEsc})
        .Check([&] {
          EXPECT_EQ(ui.Rows(0, 24), before);
          EXPECT_EQ(ui.app().HelpCtx(), hcPrintPrompt);
        })
        .Keys({kbEsc, kbEsc});
    ui.Run([&] { RunSummary(); });
    EXPECT_EQ(ui.Beeps(), 0);
    ReleaseData();
  }
}

TEST_F(AnalysisScreens, AltXOnTheRemediesEndsBoth) {
  UiHarness ui;
  LoadData(ui);
  SetAnswers(test::DataFolderRemedyAnswers(5));
  ui.Keys({kbEnter, kbAltX});
  int result = -1;
  ui.Run([&] { result = RunSummary(); });
  EXPECT_EQ(result, cmQuit);
}

}  // namespace
}  // namespace lisdor
