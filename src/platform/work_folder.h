#pragma once
// Where lisdor and lisdor-tool work. The current folder when it holds the questionnaire file
// (its name found without regard to case); otherwise the user's own folder
// $XDG_DATA_HOME/lisdor (~/.local/share/lisdor when the variable is unset, empty or not an
// absolute path), created private (0700) at first start and seeded with the data files
// installed with the program. A data file there is refreshed when the installed one is newer;
// the records and the remedy cache are never touched. The current folder is never written
// when another one is chosen. A user's folder that another user owns or that others may
// write is refused, since anyone who can write it can take the records away and plant others.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lisdor {

// The data files supplied with the program, as the loaders name them.
inline constexpr std::array<std::string_view, 5> kSuppliedDataFiles = {
    "QUEST-fr.Txt", "INDEX-fr.Txt", "Passage6.Dta", "MMH.Lsr", "MATMED-fr.Txt"};

// What the choice depends on, read from the process by ProcessPlaces.
struct WorkFolderPlaces {
  std::string current;     // the folder the program started in
  std::string dataHome;    // $XDG_DATA_HOME, empty when unset
  std::string home;        // $HOME, else the home of the password entry; empty when unknown
  std::string executable;  // the program's own file
};

enum class WorkFolderResult {
  kCurrent,       // the current folder holds the questionnaire
  kUserFolder,    // the user's own folder, made and seeded as needed
  kNoHome,        // no absolute $XDG_DATA_HOME or home folder to put it in
  kFolderFault,   // the user's folder could not be made or seeded
  kUnsafeFolder,  // the user's folder belongs to another user or others may write it
};

struct WorkFolder {
  WorkFolderResult result = WorkFolderResult::kCurrent;
  std::string path;                 // the folder to work in
  std::string installedData;        // the installed data folder found, empty when none
  std::vector<std::string> copied;  // the data files seeded or refreshed by this choice
  std::string error;                // for the faults: what went wrong, in French (UTF-8)

  bool Usable() const {
    return result == WorkFolderResult::kCurrent || result == WorkFolderResult::kUserFolder;
  }
};

// The places of this process: the current folder, the environment, /proc/self/exe.
WorkFolderPlaces ProcessPlaces();

// The installed data folder of the program at executable: share/lisdor beside its bin/
// folder (an installed program), else share/lisdor beside the program itself (the build
// tree); the first that holds the questionnaire file, empty when neither does.
std::string InstalledDataFolder(const std::string& executable);

// Chooses the folder as described above, making and seeding the user's folder when it is
// the one; changes no current folder.
WorkFolder ChooseWorkFolder(const WorkFolderPlaces& places);

// ChooseWorkFolder on ProcessPlaces, then makes the chosen folder the current one.
WorkFolder EnterWorkFolder();

}  // namespace lisdor
