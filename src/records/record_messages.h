#pragma once
// The French messages of the records files, as plain data for a message box: code page 850
// text (character 3 centres a line, character 13 starts one) and the box flags. Builds texts
// only; showing them is the caller's.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lisdor {

inline constexpr uint16_t kAttentionOkBox = 0x0400;  // "Attention" with its O~K~ button
inline constexpr uint16_t kErrorEscBox = 0x0801;     // "Erreur" with the single ESC button
inline constexpr uint16_t kPlainAttentionBox = 0;    // "Attention" without buttons
// "Confirmer" with Oui and Non, Non focused: Enter alone never leaves records unwritten.
inline constexpr uint16_t kYesNoQuestionBox = 0x1303;

struct RecordMessage {
  std::string text;  // code page 850
  uint16_t flags = 0;
  bool operator==(const RecordMessage&) const = default;
};

// Receives the messages of the record operations (a message box in the program, standard
// error in the tool).
using MessageSink = std::function<void(const RecordMessage&)>;

// Reasons of the cannot-manage message, in code page 850.
std::string ReasonFileProtected(std::string_view fileName);  // "Le fichier X est protégé ..."
std::string ReasonDiskProtected();                           // "La disquette est protégée ..."
std::string ReasonDiskFull();                                // "Le disque est trop plein."
std::string ReasonNotAFile(std::string_view fileName);  // "X n'est pas un fichier ordinaire."

// The reason, then "Impossible de gérer le fichier" / "des dossiers (<file>) ", all centred.
RecordMessage CannotManageMessage(std::string_view reason, std::string_view fileName);
// "Fichier "Dossiers" :" / centred "Erreur interne.".
RecordMessage InternalErrorMessage();
// "Fichier Dossiers.Lsr :" / centred "origine inconnue.".
RecordMessage UnknownOriginMessage();
// "Fichier  "MMH.LSR"  :" / centred "origine inconnue.".
RecordMessage MmhUnknownOriginMessage();
// Dossiers.Lsr was missing or empty: "Le fichier Dossiers.Lsr manque ou est vide :" /
// "les dossiers sont repris de Dossiers.Bak.", centred, in the "Attention" box.
RecordMessage RecoveredFromBackupMessage();
// "Le fichier <file> est abîmé :" / "les dossiers entiers sont gardés," / "l'original est
// conservé sous <kept>.", centred, in the "Attention" box; with records joined from the
// backup, the first two lines say "... est abîmé : ses dossiers" / "entiers et <n> de
// Dossiers.Bak sont gardés,".
RecordMessage DamagedFileMessage(std::string_view fileName, std::string_view keptName,
                                 int joinedFromBackup = 0);
// Stored answers packed as no grade (name: the first such record's, code page 850, symptom:
// its first damaged answer; others: how many more there are): "Le dossier « <name> » a une
// réponse" / "abîmée (symptôme <n>), lue comme sans réponse." / with others "et <k> autre(s) :
// lisdor-tool check les nomme.", centred, in the "Attention" box.
RecordMessage DamagedAnswersMessage(std::string_view name, int symptom, int others);
// The records are open in another program of the same folder: three centred lines in the
// "Attention" box.
RecordMessage RecordsLockedMessage();
// The same on one line, for the tool (code page 850).
std::string RecordsLockedText();
// The records lock could not be taken for another reason than another program (reason in
// code page 850): "Le verrou <lock> ne peut pas être pris :" / the reason / "Les dossiers ne
// sont pas disponibles ici.", centred, in the "Attention" box.
RecordMessage LockRefusedMessage(std::string_view lockName, std::string_view reason);
// A rewrite of the records file that failed, in words where the code has them (a full disk,
// a protected disk or file): the reason, then "Les dossiers ne sont pas enregistrés.";
// else the "Erreur No" message. The error box.
RecordMessage WriteFailedMessage(int code, std::string_view fileName);
// The question before leaving with records not written: "Les dossiers ne sont toujours pas
// enregistrés." / "Quitter quand même ?", with the Oui and Non buttons.
RecordMessage LeaveUnwrittenQuestion();
// Centred "Erreur No" with the code in 3 columns / centred "sur le fichier "<name>"".
RecordMessage FileErrorMessage(int code, std::string_view fileName);

}  // namespace lisdor
