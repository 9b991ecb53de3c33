/*
 * Loads the data in a fixed order and turns the outcome into the first command that the
 * application gets. LoadAll checks the memory, runs the loaders and returns a start-up result, for
 * which StartUp queues the command. NoteMissingFile gathers absent files into one message, shown
 * after the record files are opened, so that one run names them together. Too little memory or a
 * structural fault in the questionnaire ends the loading early.
 */
#include "app/start_up.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "analysis/remedy_data.h"
#include "followup/screens/follow_up_calls.h"
#include "platform/clock.h"
#include "platform/cp850.h"
#include "questionnaire/load_messages.h"
#include "questionnaire/quest_loader.h"
#include "questionnaire/questionnaire.h"
#include "records/dossier_file.h"
#include "records/mmh_file.h"
#include "records/record_ops.h"
#include "records/screens/record_calls.h"
#include "shell/commands.h"
#include "shell/expert_app.h"
#include "shell/message_box.h"
#include "tv/format_str.h"

namespace lisdor {

namespace {

constexpr size_t kMissingTextLimit = 255;
constexpr size_t kNameLimit = 15;

std::string missingText;
bool missingFlag = false;

void ShowError(const std::string& text) {
  MessageBox(text, {}, mfErrorEsc);
}

}  // namespace

void NoteMissingFile(std::string_view name) {
  if (!missingFlag) {
    missingFlag = true;
    missingText = Utf8ToCp850("\x03Il manque dans le répertoire courant :\r\x03");
  } else {
    missingText += ", ";
  }
  missingText += '"';
  missingText += name.substr(0, kNameLimit);
  missingText += '"';
  // A long list is simply cut at the limit, possibly within a name; missingFlag, not the text,
  // decides whether start-up may go on.
  if (missingText.size() > kMissingTextLimit) missingText.resize(kMissingTextLimit);
}

const std::string& MissingFilesText() {
  return missingText;
}
bool FilesMissing() {
  return missingFlag;
}

void ResetMissingFiles() {
  missingText.clear();
  missingFlag = false;
}

// Expects less than kRequiredKilobytes: with 200 free, the message gives 257 - 200 = 57.
std::string LowMemoryText(int freeKilobytes) {
  return FormatStr(Utf8ToCp850("\x03La mémoire disponible est insuffisante.\r"
                               "\x03Il manque environ %3d Ko."),
                   {int32_t{kRequiredKilobytes - freeKilobytes}});
}

int LoadAll(TExpertApp& app) {
  const uint16_t saved = app.HelpCtx();
  app.SetHelpCtx(hcLoading);
  app.Idle();
  InstallRecordScreens();

  int result = kStartWelcome;
  const int64_t kilobytes = FreeHeapBytes() / 1024;
  // The count is 64 bits wide, so it is capped before the cast to int; a very large heap could
  // otherwise come out as a negative number and fail the test below.
  const int freeKilobytes = kilobytes > std::numeric_limits<int32_t>::max()
                                ? std::numeric_limits<int32_t>::max()
                                : static_cast<int>(kilobytes);
  if (freeKilobytes < kRequiredKilobytes) {
    ShowError(LowMemoryText(freeKilobytes));
    result = kStartQuit;
  } else {
    const std::optional<QuestAnomaly> anomaly =
        LoadQuestionnaire(TheQuestionnaire(), NoteMissingFile, [](std::string_view line) {
          MessageBox(IndexAnomalyText(line), {}, kIndexAnomalyBoxFlags);
        });
    if (anomaly) {
      // A structural fault ends the program once its message is closed.
      MessageBox(QuestAnomalyText(*anomaly), {}, kQuestAnomalyBoxFlags);
      // This return skips the end of the function, so the caller's context has to be restored here
      // as well.
      app.SetHelpCtx(saved);
      return kStartQuit;
    }
    app.Idle();
    const PassageLoad passage = LoadPassageTable(TheRemedyData(), NoteMissingFile);
    if (passage == PassageLoad::Faulty) ShowError(FaultyPassageMessage());
    app.Idle();
    OpenDossierFile();
    OpenFollowUpAtStart();
    app.Idle();
    OpenMmhFile();
    app.Idle();
    if (missingFlag) {
      ShowError(missingText);
      result = kStartQuit;
    } else if (passage == PassageLoad::Faulty) {
      // The faulty table was already reported right after it was loaded; only the result is left
      // to set.
      result = kStartQuit;
    } else {
      result = WorkingCaseExists() ? kStartCase : kStartWelcome;
      // Reached only when no file was noted as missing and the passage table is not faulty.
      LoadRemedyTable(TheRemedyData());
    }
  }
  app.SetHelpCtx(saved);
  return result;
}

int StartUp(TExpertApp& app) {
  const int result = LoadAll(app);
  // kStartWelcome queues nothing, which leaves the application waiting on the welcome screen.
  if (result == kStartCase) app.PutEvent(TEvent::Command(cmBegin));
  if (result == kStartQuit) app.PutEvent(TEvent::Command(cmQuit));
  app.SetHelpCtx(hcWelcome);
  app.Idle();
  return result;
}

void ReleaseData() {
  FreeQuestionnaire(TheQuestionnaire());
  FreeRemedyData(TheRemedyData());
  CloseFollowUp();
  FreeDossierFile();
  FreeMmhFile();
}

}  // namespace lisdor
