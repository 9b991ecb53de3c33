#pragma once
// The folder lisdor-tool was started in. The tool then works in lisdor's working folder,
// which may be another one; a file named on the command line is still the user's, relative
// to where they typed it.

#include <string>

namespace lisdor::tool {

// Remembers the current folder; called once before the working folder is entered.
void NoteStartFolder();

// The name as given when absolute (or "-"), else the same file in the start folder.
std::string InStartFolder(const std::string& name);

}  // namespace lisdor::tool
