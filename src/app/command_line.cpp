/*
 * Recognises the arguments that are answered with text alone and supplies that text.
 * FindInfoRequest makes the choice and InfoText turns it into words; neither prints anything,
 * which is left to the caller.
 */
#include "app/command_line.h"

#include <string_view>

#include "shell/version.h"

namespace lisdor {

InfoRequest FindInfoRequest(int argc, const char* const* argv) {
  InfoRequest found = InfoRequest::kNone;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // Help wins wherever it stands: for "--version --help" the first argument only notes kVersion,
    // the loop goes on and the second returns kHelp at once.
    if (a == "--help") return InfoRequest::kHelp;
    if (a == "--version") found = InfoRequest::kVersion;
  }
  return found;
}

std::string InfoText(InfoRequest request) {
  switch (request) {
    case InfoRequest::kVersion:
      return "lisdor " + std::string(VersionText) + "\n";
    case InfoRequest::kHelp:
      return "usage : lisdor [ARGUMENT]\n"
             "\n"
             "Système expert « Lisdor » : décrit l'état d'un patient par un questionnaire et\n"
             "cherche le remède dont le profil lui ressemble le mieux.\n"
             "\n"
             "  --help     ce texte\n"
             "  --version  la version\n"
             "  tout autre argument choisit l'affichage monochrome\n"
             "\n"
             "Dossier de travail : le dossier courant s'il contient QUEST-fr.Txt, sinon\n"
             "$XDG_DATA_HOME/lisdor (~/.local/share/lisdor), créé au premier lancement avec\n"
             "les fichiers de données installés.\n";
    case InfoRequest::kNone:
      break;
  }
  return "";
}

}  // namespace lisdor
