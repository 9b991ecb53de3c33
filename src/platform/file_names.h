#pragma once
// File names in the current folder, looked up without regard to case, as on DOS.

#include <string>
#include <string_view>

namespace lisdor {

// The name of the entry of the current folder that equals name without regard to ASCII case;
// name itself when there is none (so that a file created later gets that spelling).
std::string ResolveName(std::string_view name);
// The same in the given folder (a path to it); the entry's name alone is returned.
std::string ResolveNameIn(const std::string& folder, std::string_view name);

// True for a name of the current folder itself: not empty, no '/', not "." or "..".
// The file operations refuse any other name with 5.
bool IsPlainName(std::string_view name);

// Renames old_name to new_name (both resolved); a file of the new name is replaced. DOS result
// code.
int RenameFile(std::string_view old_name, std::string_view new_name);

// Renames old_name to new_name (both resolved) only while no entry has the new name: an
// existing one gives 5 and stays as it was. DOS result code.
int RenameNoReplace(std::string_view old_name, std::string_view new_name);

// Erases the file. DOS result code.
int EraseFile(std::string_view name);

// True when the file exists and its owner write bit is off (the DOS read-only attribute).
bool IsReadOnly(std::string_view name);

}  // namespace lisdor
