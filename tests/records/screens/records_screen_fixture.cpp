/*
 * Builds small records files from lists of names and opens them as the program's own, so the list
 * screens find them through the global state. The other helpers reset the current case and read
 * the list back from the screen.
 */
#include "records_screen_fixture.h"

#include "platform/dos_time.h"
#include "questionnaire/case_state.h"
#include "questionnaire/questionnaire.h"
#include "records/dossier_file.h"
#include "records/mmh_file.h"
#include "records/records_disk.h"

namespace lisdor::test {

namespace {

DossierImage ImageOf(const std::vector<std::string>& names) {
  DossierImage image;
  InitEmptyImage(image);
  image.SetCount(static_cast<int16_t>(names.size()));
  DateTime t;
  t.year = 1991;
  t.month = 3;
  t.day = 5;
  t.hour = 9;
  t.minute = 7;
  for (size_t i = 0; i < names.size(); ++i) {
    PatientName name;
    name.fill('.');
    // The copy stops at the size of the name and leaves the full stops after a shorter one.
    names[i].copy(name.data(), name.size());
    const int n = static_cast<int>(i + 1);
    image.SetName(n, name);
    image.SetStamp(n, static_cast<int32_t>(PackDosStamp(t)));
    CaseProfile answers;
    // The answer tells records apart in tests: record 19 gets 9, record 30 gets 0.
    answers[1] = static_cast<uint8_t>(n % 10);
    image.SetAnswers(n, answers);
  }
  return image;
}

}  // namespace

void OpenDossiers(const std::vector<std::string>& names) {
  WriteImageFile(ImageOf(names), "Dossiers.Lsr");
  OpenDossierFile(TheDossiers(), {});
}

void OpenMmh(const std::vector<std::string>& names) {
  WriteImageFile(ImageOf(names), "MMH.Lsr");
  OpenMmhFile(TheMmh(), {});
}

void ResetCase() {
  TheCase() = CaseState{};
  TheQuestionnaire().symptomCount = kMaxSymptoms;
}

std::string ListRow(const UiHarness& ui, int i) {
  // List row 0 is on screen row 1, below the top frame.
  return ui.RowCp850(i + 1).substr(22, 36);
}

bool Highlighted(const UiHarness& ui, int i) {
  // The list's normal and highlighted colours differ; row 22 of a short list is blank.
  return ui.Attr(22, i + 1) != ui.Attr(22, 23);
}

std::string NameText(const PatientName& name) {
  return std::string(name.begin(), name.end());
}

}  // namespace lisdor::test
