#pragma once
// Why a file of the current folder could not be used, in French words for the user: a folder
// or a special file under its name, no access, a protected or full disk.

#include <string>
#include <string_view>

namespace lisdor {

// True when the name (looked up without regard to case) is there but is neither a regular
// file nor a link to one: a folder, a named pipe, a device, a socket.
bool IsSpecialFile(std::string_view name);

// The reason for the DOS result code of a failure on the named file, UTF-8, without a final
// full stop: "c'est un dossier", "ce n'est pas un fichier ordinaire", "l'accès en est
// refusé"... An entry of the wrong kind is named whatever the code.
std::string FileFaultReason(std::string_view name, int code);

}  // namespace lisdor
