/*
 * Chooses the French text and the kind of box for the outcome of a follow-up operation.
 * FollowUpMessage picks the sentences by status, Consequence supplies the one that depends on the
 * action under way, and Lines joins them into the box's format. Sentences stay in UTF-8 until
 * Lines, which is the one place that converts them.
 */
#include "followup/followup_messages.h"

#include <cerrno>
#include <string>

#include "platform/cp850.h"

namespace lisdor {

namespace {

constexpr uint16_t kInformationOkBox = 0x0402;  // "Information" with its O~K~ button

// Two lines "a" and "b" become 03 a 0D 03 b. Even an empty first line leaves its 03 in the text,
// so the next line still gets its separator. Callers must pass UTF-8, since a text already in code
// page 850 would be converted twice.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\x0D';
    text += '\x03';
    text += Utf8ToCp850(line);
  }
  return text;
}

// What the failure means for the data, by what was being done.
std::string Consequence(FollowUpAction action) {
  switch (action) {
    case FollowUpAction::kStore:
      return "La consultation n'est pas enregistrée ;";
    case FollowUpAction::kDelete:
      return "La consultation n'est pas supprimée ;";
    // Opening and reading share this sentence, as neither has a consultation of its own to report
    // on.
    default:
      return "Le suivi des patients n'est pas disponible ;";
  }
}

}  // namespace

RecordMessage FollowUpMessage(const FollowUpResult& r, FollowUpAction action) {
  const std::string file(kFollowUpName);
  const std::string kept = "les consultations enregistrées sont intactes.";
  switch (r.status) {
    case FollowUpStatus::kOk:
      // Success gives an empty message, so the caller must test the status before opening a box.
      return {};
    case FollowUpStatus::kNewer:
      return {Lines({"Le fichier " + file + " vient d'une version plus",
                     "récente du programme (version " + std::to_string(r.version) + ") :",
                     "il n'est ni lu ni modifié."}),
              kErrorEscBox};
    case FollowUpStatus::kOlder:
      return {Lines({"Le fichier " + file + " est d'une version plus",
                     "ancienne (version " + std::to_string(r.version) + ") : lisdor le mettra",
                     "à jour à son prochain démarrage."}),
              kErrorEscBox};
    case FollowUpStatus::kDamaged:
      // An empty keptName means the file was not moved, as when a reader meets the damage. With a
      // name, the store has set the file aside and can start a new one, hence the milder attention
      // box below.
      if (r.keptName.empty()) {
        return {Lines({"Le fichier " + file + " est abîmé.", Consequence(action),
                       "lisdor le mettra de côté à son prochain démarrage."}),
                kErrorEscBox};
      }
      return {Lines({"Le fichier " + file + " est abîmé : il est conservé",
                     "sous " + r.keptName + ". Un nouveau suivi",
                     "commence à la prochaine consultation."}),
              kAttentionOkBox};
    case FollowUpStatus::kLink:
      return {Lines({file + " n'est pas un fichier ordinaire",
                     "(un lien ?) : il n'est pas utilisé.", Consequence(action)}),
              kErrorEscBox};
    case FollowUpStatus::kFull:
      // kFull covers both a full disk and a file at its size limit; only errno tells them apart.
      return {Lines({r.systemErrno == EFBIG ? "Le fichier " + file + " a atteint sa taille limite."
                                            : "Le disque est trop plein.",
                     Consequence(action), kept}),
              kErrorEscBox};
    case FollowUpStatus::kBusy:
      return {Lines({"Le fichier " + file + " est occupé par", "un autre programme.",
                     Consequence(action)}),
              kErrorEscBox};
    case FollowUpStatus::kReadOnly:
      return {Lines({"Le fichier " + file + " ou son dossier", "est protégé en écriture.",
                     Consequence(action)}),
              kErrorEscBox};
    case FollowUpStatus::kDuplicate:
      return {Lines({"Une consultation de ce patient est déjà", "enregistrée à cette heure-ci.",
                     Consequence(action)}),
              kErrorEscBox};
    case FollowUpStatus::kNotFound:
      return {Lines({"Cette consultation n'existe plus."}), kErrorEscBox};
    // This status leaves the switch for the general text below, which names errno only when there
    // is one.
    case FollowUpStatus::kError:
      break;
  }
  std::string why = "Erreur sur le fichier " + file;
  if (r.systemErrno != 0) why += " (errno " + std::to_string(r.systemErrno) + ")";
  why += ".";
  return {Lines({why, Consequence(action), kept}), kErrorEscBox};
}

RecordMessage ConsultationStoredMessage() {
  return {Lines({"La consultation est enregistrée."}), kInformationOkBox};
}

}  // namespace lisdor
