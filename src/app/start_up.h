#pragma once
// The loading step of start-up and the release of the data at the end: the memory check,
// the loaders in their order with their messages, the single message naming every missing
// file, the working-case query and the remedy table.

#include <string>
#include <string_view>

namespace lisdor {

class TExpertApp;

// The free memory start-up needs, in kilobytes.
inline constexpr int kRequiredKilobytes = 257;

enum StartUpResult : int {
  kStartWelcome = 0,  // wait on the welcome screen
  kStartCase = 1,     // a working case exists: the case flow starts at once
  kStartQuit = 2,     // too little memory, a missing or faulty file: the program ends
};

// Gathers the name of a file a loader cannot find (its first 15 characters) into the one
// message that start-up shows.
void NoteMissingFile(std::string_view name);
// The message gathered so far (CP850, at most 255 characters), and whether any file is missing.
const std::string& MissingFilesText();
bool FilesMissing();
// Empties the message again (for tests; start-up itself never clears it).
void ResetMissingFiles();

// The memory message for kilobytes free (CP850, with the missing amount filled in).
std::string LowMemoryText(int freeKilobytes);

// Loads every data file as described above and returns the start-up result; the help context
// is restored at the end.
int LoadAll(TExpertApp& app);

// The end of the application's construction: LoadAll, then cmBegin (result 1) or cmQuit
// (result 2) as the pending event, then the welcome context and one idle call.
int StartUp(TExpertApp& app);

// Releases the questionnaire, the remedy data and the two record-file images, in this order
// (before the application's views are disposed of).
void ReleaseData();

}  // namespace lisdor
