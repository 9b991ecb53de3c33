#pragma once
// The records of a file written with an earlier questionnaire edition brought to the current
// one: the answers to lines whose question changed withdrawn, and the practitioner told.
// Does no file access, no input and no drawing.

#include <string>
#include <vector>

#include "records/dossier_image.h"
#include "records/record_messages.h"

namespace lisdor {

// The edition of the image's answers: the one its header records, else kUnrecordedEdition.
int ImageEdition(const DossierImage& image);

// What bringing a file to the current edition withdrew: the answers in all, and per record
// that lost some its name (code page 850, without its '.' filler) and how many.
struct WithdrawnAnswers {
  struct Record {
    std::string name;
    int answers = 0;
  };
  int fromEdition = 0;
  int answers = 0;
  std::vector<Record> records;
};

// Withdraws from the stored records and the working case the answers to lines whose question
// changed after the image's edition up to the given one, and records that edition in the
// header. An image of that edition or a later one is left as it is.
WithdrawnAnswers BringToEdition(DossierImage& image, int edition);
// The same to the current edition.
WithdrawnAnswers BringToCurrentEdition(DossierImage& image);

// Adds one case's withdrawal (answers withdrawn from a record of that name) to the summary.
void NoteWithdrawn(WithdrawnAnswers& summary, std::string name, int answers);

// "Des questions ont changé (3e édition) :" / "12 réponses retirées dans 3 dossiers :" /
// "Durand (5), Martin (4) et 1 autre.", centred, in the "Attention" box.
RecordMessage WithdrawnAnswersMessage(const WithdrawnAnswers& withdrawn);

}  // namespace lisdor
