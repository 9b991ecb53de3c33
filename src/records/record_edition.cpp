/*
 * Compares the edition in an image's header with a target edition, withdraws the outdated answers
 * case by case and builds the message that tells of it. The summary gathers the total and the
 * affected records during the pass, and the message is made from that summary alone. The header is
 * updated last, so a second pass finds the editions equal and withdraws nothing.
 */
#include "records/record_edition.h"

#include "platform/cp850.h"
#include "questionnaire/questionnaire_edition.h"

namespace lisdor {

namespace {

constexpr size_t kMessageWidth = 50;  // the text width of a message box

std::string Centred(std::string_view cp850) {
  std::string line(1, '\x03');
  line += cp850;
  return line;
}

std::string Plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Strips filler from the end only, so a full stop inside a name survives.
std::string NameOf(const DossierImage& image, int n) {
  const PatientName name = image.Name(n);
  std::string text(name.begin(), name.end());
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

int ImageEdition(const DossierImage& image) {
  const int edition = image.Edition();
  return edition == 0 ? kUnrecordedEdition : edition;
}

void NoteWithdrawn(WithdrawnAnswers& summary, std::string name, int answers) {
  // Cases that lost nothing are left out, so the size of records is the number of cases affected.
  if (answers == 0) return;
  summary.answers += answers;
  summary.records.push_back({std::move(name), answers});
}

WithdrawnAnswers BringToEdition(DossierImage& image, int edition) {
  WithdrawnAnswers w;
  w.fromEdition = ImageEdition(image);
  // A file of a later edition keeps its answers: no table says what they became.
  if (w.fromEdition >= edition) {
    if (w.fromEdition == edition) image.SetEdition(edition);  // also where none was recorded
    return w;
  }
  // Unpacking and repacking also turns damaged nibbles 10 to 14 into 15, so DamagedAnswers has to
  // run before this to find them.
  auto bring = [&](int n, std::string name) {
    CaseProfile answers = image.Answers(n);
    NoteWithdrawn(w, std::move(name), WithdrawChangedAnswers(answers, w.fromEdition, edition));
    image.SetAnswers(n, answers);
  };
  for (int n = 1; n <= image.Count(); ++n) bring(n, NameOf(image, n));
  // An empty working record is skipped, so it cannot show up in the summary.
  if (HoldsWorkingCase(image)) bring(kWorkingSlot, "cas en cours");
  image.SetEdition(edition);
  return w;
}

WithdrawnAnswers BringToCurrentEdition(DossierImage& image) {
  return BringToEdition(image, kQuestionnaireEdition);
}

RecordMessage WithdrawnAnswersMessage(const WithdrawnAnswers& w) {
  std::string text = Centred(Utf8ToCp850("Des questions ont changé (" +
                                         std::to_string(kQuestionnaireEdition) + "e édition) :"));
  text += '\x0D';
  const int records = static_cast<int>(w.records.size());
  text += Centred(Utf8ToCp850(Plural(w.answers, "réponse retirée", "réponses retirées") +
                              " dans " + Plural(records, "dossier :", "dossiers :")));
  text += '\x0D';
  // As many names as the line holds, the others counted.
  std::string names;
  int named = 0;
  for (const WithdrawnAnswers::Record& r : w.records) {
    std::string next = names.empty() ? "" : names + ", ";
    next += r.name + " (" + std::to_string(r.answers) + ")";
    // Counts the records left if this name is taken, so the closing words are measured with it:
    // "Durand (5), Martin (4)" is 22 characters and " et 1 autre." 12, which fits in 50.
    const int left = records - named - 1;
    const std::string rest =
        left == 0 ? "." : " et " + Plural(left, "autre.", "autres.");
    // The first name is taken even when too long, so the line names at least one record.
    if (next.size() + rest.size() > kMessageWidth && named > 0) break;
    names = next;
    ++named;
  }
  const int left = records - named;
  names += left == 0 ? "." : " et " + Plural(left, "autre.", "autres.");
  // The names are already in code page 850 and must not go through Utf8ToCp850 again.
  text += Centred(names);
  return {text, kAttentionOkBox};
}

}  // namespace lisdor
