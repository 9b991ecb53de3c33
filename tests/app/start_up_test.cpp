/*
 * Runs the start-up loading under a scripted screen and checks its result code, its message boxes
 * and the files it leaves. Checks and keys are queued first and played while ui.Run holds the
 * call, because an error box waits for a key before StartUp can return. Where a test then calls
 * RunApp, it takes the events that start-up left queued: quit after a failure, or the case flow
 * when a working case was stored.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include "analysis/remedy_data.h"
#include "analysis/screens/analysis_screen_fixture.h"
#include "platform/cp850.h"
#include "records/dossier_image.h"
#include "shell/commands.h"
#include "tv/keys.h"

namespace lisdor {
namespace {

using test::AnalysisScreens;
using test::UiHarness;

TEST_F(AnalysisScreens, OneMessageNamesEveryMissingFileInOrder) {
  UiHarness ui;
  int result = -1;
  ui.Check([&] {
      EXPECT_TRUE(ui.ScreenHas("Erreur"));
      EXPECT_TRUE(ui.ScreenHas("Il manque dans le répertoire courant :"));
      EXPECT_TRUE(ui.ScreenHas("\"QUEST-fr.Txt\", \"INDEX-fr.Txt\", \"Passage6.Dta\""));
    }).Keys({kbEsc});
  ui.Run([&] { result = StartUp(ui.app()); });
  EXPECT_EQ(result, kStartQuit);
  // The text is kept in code page 850, with \x03 opening each line and \r between the two, so the
  // expected UTF-8 string is converted before comparing.
  EXPECT_EQ(MissingFilesText(), Utf8ToCp850("\x03Il manque dans le répertoire courant :\r"
                                            "\x03\"QUEST-fr.Txt\", \"INDEX-fr.Txt\", "
                                            "\"Passage6.Dta\""));
  // A start that fails must not leave this file behind; the next test shows that a successful one
  // writes it.
  EXPECT_FALSE(test::FileExists("RemedVp6.Dta"));
  // The pending event ends the program.
  EXPECT_EQ(ui.RunApp(), cmQuit);
}

TEST_F(AnalysisScreens, MissingRecordFilesAreNoError) {
  UiHarness ui;
  int result = -1;
  ui.Run([&] { result = LoadData(ui); });
  EXPECT_EQ(result, kStartWelcome);
  EXPECT_FALSE(FilesMissing());
  EXPECT_TRUE(test::FileExists("RemedVp6.Dta"));
  EXPECT_EQ(ui.app().HelpCtx(), hcWelcome);
  EXPECT_EQ(ui.Beeps(), 0);
}

// The 26 letters are cut after O, the fifteenth. The same name noted 30 times is not merged: each
// entry takes 15 characters with its quotes and separator, 450 in all, well past the limit of 255.
TEST_F(AnalysisScreens, NoteMissingFileKeepsFifteenCharactersAndCutsAt255) {
  NoteMissingFile("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_TRUE(FilesMissing());
  EXPECT_NE(MissingFilesText().find("\"ABCDEFGHIJKLMNO\""), std::string::npos);
  for (int i = 0; i < 30; ++i) NoteMissingFile("Fichier.Txt");
  EXPECT_EQ(MissingFilesText().size(), 255u);
}

TEST_F(AnalysisScreens, MemoryIsCheckedAgainst257Kilobytes) {
  EXPECT_EQ(LowMemoryText(256), Utf8ToCp850("\x03La mémoire disponible est insuffisante.\r"
                                            "\x03Il manque environ   1 Ko."));
  {
    // One byte short of 258 KB still counts as 257 and passes. The block destroys this harness
    // before the next one is built.
    SetTestFreeHeap(257 * 1024 + 1023);
    UiHarness ui;
    int result = -1;
    ui.Run([&] { result = LoadData(ui); });
    EXPECT_EQ(result, kStartWelcome);
  }
  // One kilobyte under the limit: 257 - 256 gives the 1 in the message.
  SetTestFreeHeap(256 * 1024);
  UiHarness ui;
  int result = -1;
  ui.Check([&] { EXPECT_TRUE(ui.ScreenHas("Il manque environ   1 Ko.")); }).Keys({kbEsc});
  ui.Run([&] { result = LoadData(ui); });
  EXPECT_EQ(result, kStartQuit);
}

TEST_F(AnalysisScreens, AFaultyProjectionEndsWithOneBoxNamingIt) {
  UiHarness ui;
  int result = -1;
  int boxes = 0;
  ui.Check([&] {
      ++boxes;
      EXPECT_TRUE(ui.ScreenHas("Le fichier \"Passage6.Dta\" est défectueux.")) << ui.Rows(0, 24);
    })
      .Keys({kbEsc})
      .Check([&] { EXPECT_FALSE(ui.ScreenHas("Erreur")); });
  ui.Run([&] {
    test::WriteDataFolder();
    std::string passage = test::PassageFileBytes();
    // Only bytes 136 and 137 change, so the file is present at its full length and the message can
    // come only from its content.
    passage[44 * 3 + 4] = passage[44 * 3 + 5] = 0;
    test::WriteFile("Passage6.Dta", passage);
    result = StartUp(ui.app());
  });
  EXPECT_EQ(result, kStartQuit);
  // Shows that the queued check really ran; a second box would be caught by the check after Esc.
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(test::FileExists("RemedVp6.Dta"));
}

TEST_F(AnalysisScreens, AQuestionnaireAnomalyEndsTheProgram) {
  UiHarness ui;
  int result = -1;
  ui.Check([&] { EXPECT_TRUE(ui.ScreenHas("Anomalie 1 dans QUEST-fr.Txt")); }).Keys({kbEsc});
  ui.Run([&] {
    test::WriteDataFolder();
    // Replaces just the questionnaire in an otherwise complete folder, so no missing-file message
    // can come first.
    test::WriteDosFile("QUEST-fr.Txt", {"texte", "P Page", "a", "b", "fin"});
    result = StartUp(ui.app());
  });
  EXPECT_EQ(result, kStartQuit);
  EXPECT_EQ(ui.RunApp(), cmQuit);
}

TEST_F(AnalysisScreens, AStoredWorkingCaseGoesStraightToTheCaseFlow) {
  // A records file whose working record holds a case at symptom 2.
  CaseProfile answers;
  answers[1] = 4;
  WriteWorkingCase("MARTIN", 2, answers);

  UiHarness ui;
  int result = -1;
  ui.Run([&] { result = LoadData(ui); });
  // Stops here on any other result, since the script below relies on the case flow being queued.
  ASSERT_EQ(result, kStartCase);
  bool sawQuestionnaire = false;
  ui.Check([&] {
      // The case flow took the queued cmBegin and its own queued OK: the questionnaire, at
      // the page of symptom 2.
      sawQuestionnaire = ui.ScreenHas("P Page 7");
      EXPECT_EQ(ui.Row(0).rfind("S.E.Lisdor.   Profil de : MARTIN", 0), 0u);
      EXPECT_EQ(TheCase().profile[1], 4);
    }).Keys({kbAltX});
  ui.RunApp();
  // Set inside the queued check, so the test also fails if RunApp ends before reaching it.
  EXPECT_TRUE(sawQuestionnaire);
}

}  // namespace
}  // namespace lisdor
