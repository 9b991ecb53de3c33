/*
 * Composes box texts line by line and pairs them with the flags of the box that suits them.
 * Literals with accents pass through Utf8ToCp850, while names and reasons handed in are appended
 * as they come and so must already be code page 850. The Reason functions return bare text; the
 * message that uses it adds the centring mark. WriteFailedMessage chooses among those reasons by
 * DOS code and falls back on FileErrorMessage.
 */
#include "records/record_messages.h"

#include <cstdio>

#include "platform/cp850.h"
#include "platform/dos_result.h"

namespace lisdor {

namespace {

// The mark holds for one line only, so a text of several centred lines repeats it after each
// kNewLine.
constexpr char kCentre = '\x03';
constexpr char kNewLine = '\x0D';

// The texts are appended piece by piece: GCC 12 warns falsely (-Wrestrict) at -O3 on a
// literal or a one-character string put before a temporary.
std::string Centred(std::string_view cp850) {
  std::string line(1, kCentre);
  line += cp850;
  return line;
}

// A heading line, then the centred verdict, in the error box.
RecordMessage HeadedError(std::string_view heading, std::string_view verdict) {
  // The heading gets no centring mark; only the verdict does.
  std::string text(heading);
  text += kNewLine;
  text += Centred(verdict);
  return {text, kErrorEscBox};
}

}  // namespace

std::string ReasonFileProtected(std::string_view fileName) {
  std::string reason = Utf8ToCp850("Le fichier ");
  // Appended outside the conversion, which is meant for the UTF-8 literals and would misread bytes
  // already in code page 850.
  reason += fileName;
  reason += Utf8ToCp850(" est protégé en écriture.");
  return reason;
}

std::string ReasonNotAFile(std::string_view fileName) {
  // Short enough for one line of the box.
  std::string reason(fileName);
  reason += " n'est pas un fichier ordinaire.";
  return reason;
}

std::string ReasonDiskProtected() {
  return Utf8ToCp850("La disquette est protégée en écriture.");
}

std::string ReasonDiskFull() {
  return Utf8ToCp850("Le disque est trop plein.");
}

// The reason must come without a centring mark, since Centred puts one in front of it.
RecordMessage CannotManageMessage(std::string_view reason, std::string_view fileName) {
  std::string text = Centred(reason);
  text += kNewLine;
  text += Centred(Utf8ToCp850("Impossible de gérer le fichier"));
  text += kNewLine;
  std::string last = "des dossiers (";
  last += fileName;
  last += ") ";
  text += Centred(last);
  return {text, kAttentionOkBox};
}

RecordMessage InternalErrorMessage() {
  return HeadedError("Fichier \"Dossiers\" :", "Erreur interne.");
}

RecordMessage UnknownOriginMessage() {
  return HeadedError("Fichier Dossiers.Lsr :", "origine inconnue.");
}

RecordMessage MmhUnknownOriginMessage() {
  return HeadedError("Fichier  \"MMH.LSR\"  :", "origine inconnue.");
}

RecordMessage WriteFailedMessage(int code, std::string_view fileName) {
  std::string reason;
  if (code == kDosDiskFull) {
    reason = ReasonDiskFull();
  } else if (code == kDosWriteProtected) {
    reason = ReasonDiskProtected();
  } else if (code == kDosAccessDenied) {
    reason = ReasonFileProtected(fileName);
  } else {
    // Returns at once: the numbered message is complete in itself and does not get the line about
    // unsaved records added below.
    return FileErrorMessage(code, fileName);
  }
  std::string text = Centred(reason);
  text += kNewLine;
  text += Centred(Utf8ToCp850("Les dossiers ne sont pas enregistrés."));
  return {text, kErrorEscBox};
}

// The wording "toujours pas" fits a repeated failure: WriteBeforeEnd puts its question only from
// the second failed write in a row.
RecordMessage LeaveUnwrittenQuestion() {
  std::string text = Centred(Utf8ToCp850("Les dossiers ne sont toujours pas enregistrés."));
  text += kNewLine;
  text += Centred(Utf8ToCp850("Quitter quand même ?"));
  return {text, kYesNoQuestionBox};
}

RecordMessage RecoveredFromBackupMessage() {
  std::string text = Centred("Le fichier Dossiers.Lsr manque ou est vide :");
  text += kNewLine;
  text += Centred("les dossiers sont repris de Dossiers.Bak.");
  return {text, kAttentionOkBox};
}

RecordMessage DamagedFileMessage(std::string_view fileName, std::string_view keptName,
                                 int joinedFromBackup) {
  // Three lines, as many as the box holds above its button.
  std::string first = "Le fichier ";
  first += fileName;
  first += Utf8ToCp850(" est abîmé :");
  std::string second = Utf8ToCp850("les dossiers entiers sont gardés,");
  // Rewords the first two lines instead of adding one, so the text stays at three. With 7 joined
  // records the second line reads "entiers et 7 de Dossiers.Bak sont gardés,".
  if (joinedFromBackup > 0) {
    first += " ses dossiers";
    second = "entiers et " + std::to_string(joinedFromBackup) + " de Dossiers.Bak " +
             Utf8ToCp850("sont gardés,");
  }
  std::string text = Centred(first);
  text += kNewLine;
  text += Centred(second);
  text += kNewLine;
  std::string last = Utf8ToCp850("l'original est conservé sous ");
  last += keptName;
  last += '.';
  text += Centred(last);
  return {text, kAttentionOkBox};
}

RecordMessage DamagedAnswersMessage(std::string_view name, int symptom, int others) {
  std::string first = Utf8ToCp850("Le dossier « ");
  // A damaged name may hold bytes 3 or 13, which the box would take as a centring mark or a new
  // line. The cast matters where char is signed: accented letters, 0x80 and up, would be negative
  // there and turn into "?" too.
  for (char c : name) first += static_cast<unsigned char>(c) < 0x20 ? '?' : c;  // no box mark
  first += Utf8ToCp850(" » a une réponse");
  std::string text = Centred(first);
  text += kNewLine;
  text += Centred(Utf8ToCp850("abîmée (symptôme " + std::to_string(symptom) +
                              "), lue comme sans réponse."));
  // With no others the text ends after two lines; with 2 the third begins "et 2 autre(s)".
  if (others > 0) {
    text += kNewLine;
    text += Centred("et " + std::to_string(others) + " autre(s) : lisdor-tool check les nomme.");
  }
  return {text, kAttentionOkBox};
}

RecordMessage RecordsLockedMessage() {
  std::string text = Centred(Utf8ToCp850("Les dossiers de ce répertoire"));
  text += kNewLine;
  text += Centred("sont ouverts dans un autre Lisdor.");
  text += kNewLine;
  text += Centred("Ils ne sont pas disponibles ici.");
  return {text, kAttentionOkBox};
}

RecordMessage LockRefusedMessage(std::string_view lockName, std::string_view reason) {
  std::string first = "Le verrou ";
  first += lockName;
  first += Utf8ToCp850(" ne peut pas être pris :");
  std::string text = Centred(first);
  text += kNewLine;
  std::string why(reason);
  // The full stop is added here, so the reason must come without one, unlike the texts of the
  // Reason functions, which end in their own.
  why += '.';
  text += Centred(why);
  text += kNewLine;
  text += Centred("Les dossiers ne sont pas disponibles ici.");
  return {text, kAttentionOkBox};
}

std::string RecordsLockedText() {
  return Utf8ToCp850(
      "Les dossiers de ce répertoire sont ouverts dans un autre Lisdor : "
      "réessayez quand il sera fermé.");
}

RecordMessage FileErrorMessage(int code, std::string_view fileName) {
  char number[16];
  // Code 5 gives "Erreur No  5" and code 101 "Erreur No101". The buffer leaves 6 characters for
  // the number after the 9 of the label; snprintf cuts anything longer.
  std::snprintf(number, sizeof number, "Erreur No%3d", code);
  std::string text = Centred(number);
  text += kNewLine;
  std::string file = "sur le fichier \"";
  file += fileName;
  file += '"';
  text += Centred(file);
  return {text, kErrorEscBox};
}

}  // namespace lisdor
